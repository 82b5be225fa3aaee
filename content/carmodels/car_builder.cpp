/*
 * Builds a car from one catalogue row: meshes, wheels, lights, effects and moving parts, with no
 * model file. Sizes are worked out first and kept in the Builder's members, and the later steps
 * place their parts from them. The driven car hangs its parts under a chain of nodes and ends by
 * handing them to its CarObject; the menu car and the wreck reuse the same shell and trim code on
 * a much simpler tree. Throughout, x runs across the car, y up and z forwards, with the nose at
 * half the length.
 */
#include "content/carmodels/car_builder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "car/CarEffects.h"
#include "car/CarMotionParts.h"
#include "car/CarObject.h"
#include "car/CollisionType.h"
#include "car/WreckVisual.h"
#include "road/addons/GepardoSuper.h"
#include "content/carmodels/car_parts.h"
#include "content/enviro/enviro_content.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/line_renderer.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/trail_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "road/life/WreckedCar.h"

namespace content::cars {
namespace {
using namespace engine;
namespace pal = palette;

constexpr float kWorldTextUnit = 0.004f;  // world units per unit of the drift displays' text

// Sizes of a body style before the row's factors: length, width, roof height, belt height and
// wheel radius. The belt is the line where the lower body ends and the cabin starts.
struct Standard {
  float L, W, H, belt, r;
};

// Coffin and Mailbox have a belt as high as their roof, since they are one solid shape without a
// cabin. The last return serves a value that matches no case.
Standard StandardOf(Body body) {
  switch (body) {
    case Body::Hatch: return {2.3f, 1.1f, 0.95f, 0.55f, 0.21f};
    case Body::Sedan: return {2.6f, 1.15f, 0.95f, 0.56f, 0.22f};
    case Body::Coupe: return {2.5f, 1.15f, 0.8f, 0.5f, 0.22f};
    case Body::Wagon: return {2.7f, 1.15f, 1.0f, 0.57f, 0.22f};
    case Body::Van: return {2.6f, 1.2f, 1.35f, 0.6f, 0.22f};
    case Body::Pickup: return {2.8f, 1.2f, 1.12f, 0.68f, 0.26f};
    case Body::Truck: return {3.4f, 1.35f, 1.65f, 0.85f, 0.3f};
    case Body::Micro: return {1.7f, 1.0f, 1.0f, 0.45f, 0.17f};
    case Body::Buggy: return {2.2f, 1.15f, 0.95f, 0.58f, 0.28f};
    case Body::Monster: return {2.7f, 1.4f, 1.85f, 1.35f, 0.52f};
    case Body::Roadster: return {2.4f, 1.1f, 0.75f, 0.5f, 0.21f};
    case Body::Classic: return {2.7f, 1.1f, 1.1f, 0.62f, 0.24f};
    case Body::Jeep: return {2.4f, 1.2f, 1.22f, 0.72f, 0.27f};
    case Body::Limo: return {3.3f, 1.15f, 0.95f, 0.56f, 0.22f};
    case Body::Hover: return {2.5f, 1.2f, 0.95f, 0.62f, 0.16f};
    case Body::ThreeWheel: return {2.0f, 1.0f, 1.25f, 0.5f, 0.18f};
    case Body::Coffin: return {2.4f, 1.0f, 0.8f, 0.8f, 0.2f};
    case Body::Mailbox: return {2.0f, 1.0f, 1.35f, 1.35f, 0.2f};
    case Body::Ufo: return {2.4f, 2.4f, 0.95f, 0.5f, 0.14f};
    case Body::Sleigh: return {2.6f, 1.1f, 0.9f, 0.55f, 0.12f};
    case Body::Sausage: return {3.0f, 1.1f, 1.15f, 0.5f, 0.22f};
  }
  return {2.4f, 1.1f, 1.0f, 0.55f, 0.22f};
}

Color TrimColor(Trim t) {
  switch (t) {
    case Trim::Chrome: return pal::kChrome;
    case Trim::Black: return pal::kDark;
    case Trim::White: return pal::kWhite;
    case Trim::Gold: return pal::kGold;
    case Trim::Grey: return pal::kGrey;
  }
  return pal::kGrey;
}

Mat4 Translate(const Vec3& v) { return glm::translate(Mat4(1), v); }

// Cuts a convex polygon (z, y) to the band lo <= y <= hi.
std::vector<Vec2> ClipY(const std::vector<Vec2>& poly, float lo, float hi) {
  // One pass of Sutherland-Hodgman clipping against a horizontal line: corners on the kept side
  // stay, and each edge that crosses the line adds its crossing point.
  auto clip = [](const std::vector<Vec2>& in, float limit, bool keepBelow) {
    std::vector<Vec2> out;
    for (size_t i = 0; i < in.size(); ++i) {
      const Vec2 a = in[i], b = in[(i + 1) % in.size()];
      const bool ina = keepBelow ? a.y <= limit : a.y >= limit;
      const bool inb = keepBelow ? b.y <= limit : b.y >= limit;
      if (ina) out.push_back(a);
      if (ina != inb) {
        // The two ends lie on different sides here, so the divisor cannot be 0. An edge from y 0.5
        // to y 1 cut at 0.8 gives t = 0.6.
        const float t = (limit - a.y) / (b.y - a.y);
        out.push_back(a + (b - a) * t);
      }
    }
    return out;
  };
  // The part above the band goes first, then the part below. A polygon wholly outside the band
  // comes back empty, so callers must check the size.
  return clip(clip(poly, hi, true), lo, false);
}

// The menu models' animator: the menu camera's controller switches "second" with its own camera
// move; the car stands still through both.
const std::shared_ptr<const engine::AnimatorController>& MenuStageController() {
  // Built at the first call and shared by the menu models from then on. It has one idle state and
  // no transitions, so setting "second" changes nothing in the pose.
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>("menu car");
    c->AddParameter("second", engine::AnimatorParameterType::Bool, 0);
    c->AddState("Idle", std::make_shared<engine::AnimationClip>("menu car idle", 0.1f, false));
    return std::shared_ptr<const engine::AnimatorController>(c);
  }();
  return controller;
}

// Makes one model per instance. It keeps references to the root and the row, so both must outlive
// it, and its object pointers are plain handles to nodes in the tree. Each public method starts
// with Dimensions and Cabins, because the other steps read the sizes those two leave in the
// members.
class Builder {
 public:
  Builder(GameObject& root, const CarRow& row, Variant variant) : root_(root), row_(row), variant_(variant) {}

  // The order matters. Hierarchy makes the nodes that the following steps attach to,
  // WheelsAndMotion adds the animators, and Wire comes last because it reads the pointers that the
  // earlier steps stored.
  void Build() {
    Dimensions();
    Cabins();
    Hierarchy();
    Meshes();
    WheelsAndMotion();
    Lights();
    Indicators();
    Effects();
    Displays();
    AddOnObjects();
    Wire();
  }

  // The menu's model of the car: the painted shell on its own "Body" (the paint goes on `paint`,
  // which the plain and the cool model of one car share), trim, lamps and four wheels; nothing
  // drives it, so it has no car model component and no effects. Its animator carries the menu
  // stage's "second" flag.
  void BuildMenu(const std::shared_ptr<Material>& paint) {
    Dimensions();
    Cabins();
    root_.SetTag("menucar");
    GameObject* body = Child("Body", &root_);
    MeshBuilder shell, details, glow;
    BuildBody(shell, false);
    BuildDetails(details, false);
    BuildGlow(glow);
    // The name is passed without a length, so the row's text has to be null-terminated.
    Draw(body, shell.Build(row_.assetName.data()), paint);
    Draw(Child("Details", body), details.Build("menu details"), M(kTrimMaterial));
    if (glow.vertexCount() > 0) Draw(Child("Glow", body), glow.Build("menu lamps"), M(kGlowMaterial));
    if (Wheeled()) {
      MeshBuilder tyre;
      CylinderX(tyre, Vec3(0), r_, tyreW_, 12, pal::kTyre);
      CylinderX(tyre, Vec3(0), r_ * 0.6f, tyreW_ + 0.012f, 10, pal::kGrey);
      const auto wheel = tyre.Build("menu wheel");
      // The menu car has no lowered model node: its wheels hang straight from the root with their
      // centres one radius up, so the tyres touch y = 0. The front pair takes its own track, which
      // is much narrower on a three-wheeler.
      const Vec3 at[4] = {{-frontTrackX_, r_, frontZ_}, {frontTrackX_, r_, frontZ_}, {-trackX_, r_, rearZ_}, {trackX_, r_, rearZ_}};
      GameObject* wheels = Child("Wheels", &root_);
      for (const Vec3& p : at) Draw(Child("Wheel", wheels, p), wheel, M(kTrimMaterial));
    }
    root_.AddComponent<engine::Animator>(MenuStageController());
  }

  // The rival's wreck: this car's shape with its roof sat on and its glass gone, at ground level,
  // its shell left white so the rival's paint shows through; no car model component and no
  // effects, since nothing drives it.
  void BuildWreck(const std::shared_ptr<Material>& paint) {
    Dimensions();
    Cabins();
    root_.SetTag("wreck");
    GameObject* body = Child("Body", &root_);
    MeshBuilder shell, details;
    // The two flags part shape from colour: the first squashes the cabin, the second keeps the
    // panels white instead of rust.
    BuildBody(shell, true, true);
    BuildDetails(details, true);
    MeshRenderer* painted = Draw(body, shell.Build("wreck shell"), paint);
    Draw(Child("Details", body), details.Build("wreck details"), M(kTrimMaterial));
    // Three wheels left, the front one turned and one corner sunk.
    MeshBuilder tyre;
    CylinderX(tyre, Vec3(0), r_, tyreW_, 10, pal::kTyre);
    CylinderX(tyre, Vec3(0), r_ * 0.55f, tyreW_ + 0.012f, 8, pal::kRustDark);
    const auto wheel = tyre.Build("wreck wheel");
    const Vec3 at[3] = {{-frontTrackX_, r_, frontZ_}, {-trackX_, r_, rearZ_}, {trackX_, r_, rearZ_}};
    const char* names[3] = {"WheelLF", "WheelLR", "WheelRR"};
    for (int i = 0; i < 3; ++i) {
      GameObject* w = Child(names[i], &root_, at[i]);
      Draw(w, wheel, M(kTrimMaterial));
      if (i == 0) w->transform().SetLocalEulerAngles(Vec3(0, 24, 0));
    }
    // The body tilts by 3 degrees and sinks by a fifth of the wheel radius. The details are its
    // child and go with it, while the wheels hang from the root and stay on the ground.
    body->transform().SetLocalEulerAngles(Vec3(0, 0, 3));
    body->transform().SetLocalPosition(Vec3(0, -r_ * 0.2f, 0));
    root_.AddComponent<CollisionType>()->collisionType = ECollisionType::Destructible;
    auto* box = root_.AddComponent<BoxCollider>();
    // The box reaches from the underside to the roof: with a clearance of 0.15 and a roof at 0.95
    // it is 0.8 high, centred at 0.55. It sits on the root, so the body's tilt does not turn it.
    box->SetSize(Vec3(W_, H_ - clear_, L_));
    box->SetCenter(Vec3(0, (H_ + clear_) * 0.5f, 0));
    // Only the painted shell is registered here; the trim and the wheels keep their own look.
    root_.AddComponent<WreckedCar>()->carRenderers.push_back(painted);
  }

 private:
  bool cool() const { return variant_ != Variant::Plain; }
  bool Has(uint32_t addOn) const { return (row_.addOns & addOn) != 0; }
  bool Is(Body b) const { return row_.body == b; }
  // These three bodies have no rolling wheels. The menu model then gets none, but the driven model
  // still makes four pivots for CarObject, drawn as pads or gold discs by WheelMesh, and Wire
  // turns the skid sound off.
  bool Wheeled() const { return !Is(Body::Hover) && !Is(Body::Ufo) && !Is(Body::Sleigh); }

  // The position is relative to the parent. The parent is dereferenced at once, so steps that pass
  // a member such as model_ have to run after Hierarchy.
  GameObject* Child(const char* name, GameObject* parent, const Vec3& position = Vec3(0)) {
    GameObject* o = World::Get().CreateObject(name, &parent->transform());
    o->transform().SetLocalPosition(position);
    return o;
  }
  static MeshRenderer* Draw(GameObject* o, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    return o->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
  }
  static std::shared_ptr<Material> M(const char* path) { return render_assets::LoadMaterial(path); }

  // --- proportions ---

  void Dimensions() {
    // With all row factors at 1 a plain sedan is 2.6 long, with its belt at 0.56, a wheel radius
    // of 0.22 and a clearance of 0.165. Roof and belt share the height factor, so they keep their
    // proportion.
    const Standard s = StandardOf(row_.body);
    L_ = s.L * row_.length;
    W_ = s.W * row_.width;
    H_ = s.H * row_.height;
    belt_ = s.belt * row_.height;
    // Both cool looks get wheels 6 percent larger; the clearance is taken from the enlarged radius
    // and grows with them.
    r_ = s.r * row_.wheel * (cool() ? 1.06f : 1.0f);
    clear_ = r_ * 0.75f;
    // These lines replace the general clearance. Monster, Buggy and Jeep still follow the wheel
    // radius, while the last three are fixed heights, since those bodies do not stand on tyres.
    if (Is(Body::Monster)) clear_ = r_ * 1.8f;
    if (Is(Body::Buggy) || Is(Body::Jeep)) clear_ = r_ * 0.95f;
    if (Is(Body::Hover)) clear_ = 0.34f;
    if (Is(Body::Sleigh)) clear_ = 0.2f;
    if (Is(Body::Ufo)) clear_ = 0.22f;
    if (variant_ == Variant::SpecialCool) {
      // The third look of this car: its body on the monster truck's wheels.
      const float lifted = 0.5f * 1.8f;
      // Belt and roof move by the same amount as the underside, so the body keeps its height and
      // is merely raised. A sedan with factors of 1 goes from a clearance of 0.175 to 0.9, a lift
      // of 0.725. The lift is negative for a body that already stood higher.
      const float lift = lifted - clear_;
      r_ = 0.5f;
      clear_ = lifted;
      belt_ += lift;
      H_ += lift;
    }
    // A body whose belt rose above its roof (lifted) keeps a cabin of sensible height.
    if (H_ < belt_ + 0.2f && !Is(Body::Coffin) && !Is(Body::Mailbox)) H_ = belt_ + 0.3f;
    // Tyre width follows the radius, with a fatter ratio for the off-road bodies and the lifted
    // look.
    tyreW_ = r_ * (Is(Body::Monster) || Is(Body::Buggy) || variant_ == Variant::SpecialCool ? 0.85f : 0.72f);
    // Distance from the end of the body to the axle: enough for the tyre with a quarter radius to
    // spare, or 17 percent of the length if that is more. For the standard sedan it is 0.442,
    // which puts the front axle at 0.858.
    const float inset = std::max(r_ * 1.25f, 0.17f * L_);
    frontZ_ = L_ * 0.5f - inset;
    rearZ_ = -(L_ * 0.5f - inset * 0.95f);
    // Makes room for the third axle, which WheelsAndMotion sets 2.3 radii ahead of this one.
    if (Has(kExtraAxle)) rearZ_ -= r_ * 0.4f;
    // The wheel centre lies 0.4 tyre widths inside the body's side, so the tyre stands out by a
    // tenth of its width. On the big-wheeled looks the centre itself lies outside.
    trackX_ = W_ * 0.5f - tyreW_ * 0.4f;
    if (Is(Body::Monster) || variant_ == Variant::SpecialCool) trackX_ = W_ * 0.5f + tyreW_ * 0.1f;
    // The two front wheels of a three-wheeler stand 1.1 tyre widths apart, so they almost touch
    // and read as one wheel while the code still has four.
    frontTrackX_ = Is(Body::ThreeWheel) ? tyreW_ * 0.55f : trackX_;
    // The commas make one statement, so all four assignments depend on the condition. They set the
    // pads in a square under the disc.
    if (Is(Body::Ufo)) trackX_ = frontTrackX_ = 0.45f, frontZ_ = 0.45f, rearZ_ = -0.45f;
    bodyW_ = W_;
    if (Is(Body::Classic)) bodyW_ = W_ * 0.8f;
    if (Is(Body::Buggy)) bodyW_ = W_ * 0.78f;
    // Narrows the body to fit between the big tyres: it ends 0.6 tyre widths inside each wheel
    // centre, which leaves a tenth of a tyre width free on either side.
    if (Is(Body::Monster) || variant_ == Variant::SpecialCool) bodyW_ = std::min(W_, trackX_ * 2 - tyreW_ * 1.2f);
  }

  // --- cabin ---

  void Cabins() {
    // A cabin is first described by four numbers: zr and zf are its rear and front ends at the
    // belt, rr and rf how far the rear and front screens lean in by the time they reach the roof.
    // The span is its height above the belt.
    const float L = L_, b = belt_, h = H_, span = h - b;
    cabin_ = row_.cabin;
    // These bodies also count as Open, but noCabin_ keeps BuildDetails from giving them a
    // windscreen and seats.
    if (Is(Body::Sausage) || Is(Body::Coffin) || Is(Body::Mailbox)) cabin_ = Cabin::Open, noCabin_ = true;
    if (Is(Body::Ufo)) cabin_ = Cabin::Bubble;
    float zr = -0.3f * L, zf = 0.1f * L, rf = span, rr = span * 0.5f;
    switch (cabin_) {
      case Cabin::Hatch:
        // The tail of a hatchback is nearly upright: its rear screen leans in by 15 percent of the
        // cabin's height, against 55 percent for the notchback.
        zr = -L * 0.5f + 0.06f, zf = 0.1f * L, rf = span * 0.9f, rr = span * 0.15f;
        break;
      case Cabin::Notch:
        zr = -0.28f * L, zf = 0.14f * L, rf = span, rr = span * 0.55f;
        break;
      case Cabin::Fastback:
        // The rear slope takes half of the cabin's length whatever the height, which makes the
        // long falling back.
        zr = -0.44f * L, zf = 0.12f * L, rf = span * 1.05f, rr = (zf - zr) * 0.5f;
        break;
      case Cabin::Box:
        zr = -L * 0.5f + 0.04f;
        // Van and ThreeWheel have their cabin run almost to the nose, with a steeper windscreen
        // than the other box shapes.
        zf = Is(Body::Van) || Is(Body::ThreeWheel) ? L * 0.5f - 0.14f * L : 0.16f * L;
        rf = Is(Body::Van) || Is(Body::ThreeWheel) ? span * 0.3f : span * 0.75f;
        rr = span * 0.06f;
        break;
      case Cabin::Bubble:
        zr = Is(Body::Micro) ? -L * 0.5f + 0.12f : -0.3f * L;
        zf = Is(Body::Micro) ? L * 0.5f - 0.15f : 0.2f * L;
        if (Is(Body::Van)) zr = -L * 0.5f + 0.05f, zf = L * 0.5f - 0.1f;
        break;
      case Cabin::Cab:
        // The truck's cab stands at the nose and leaves the rest of the length for the load box;
        // the others keep it near the middle, with a bonnet in front and a bed behind.
        if (Is(Body::Truck)) zf = L * 0.5f - 0.05f, zr = L * 0.5f - 0.3f * L, rf = span * 0.08f, rr = 0;
        else zr = -0.12f * L, zf = 0.2f * L, rf = span * 0.35f, rr = 0.02f;
        break;
      case Cabin::Open:
        zr = -0.3f * L, zf = 0.08f * L;
        break;
    }
    // Keep a roof of some length however steep the screens are.
    const float roof = zf - rf - (zr + rr);
    // Scales both screens back by one factor until the flat roof is 0.15 long. A cabin 1.0 long
    // with rakes of 0.6 and 0.5 would have a roof of -0.1; k = 0.85 / 1.1 = 0.773 makes the rakes
    // 0.464 and 0.386. In a cabin shorter than 0.15 the factor is 0 and the screens stand upright.
    if (roof < 0.15f) {
      const float k = std::max(0.0f, (zf - zr - 0.15f) / std::max(rf + rr, 0.01f));
      rf *= k, rr *= k;
    }
    cabZr_ = zr, cabZf_ = zf, rakeF_ = rf, rakeR_ = rr;
    cabinW_ = bodyW_ * (cabin_ == Cabin::Bubble ? 0.86f : 0.9f);
    if (Is(Body::Ufo)) cabinW_ = W_ * 0.5f, cabZr_ = -0.25f * L, cabZf_ = 0.25f * L;
    cabinPoly_.clear();
    // An empty polygon is the sign for "no closed cabin". Later steps test it and put their roof
    // parts at belt height instead.
    if (cabin_ == Cabin::Open) return;
    if (cabin_ == Cabin::Bubble) {
      const float mid = (cabZr_ + cabZf_) * 0.5f, half = (cabZf_ - cabZr_) * 0.5f;
      // Nine points on a half ellipse, from the front at belt height over the top to the rear.
      // Like the other outlines here it turns counter-clockwise with z to the right and y up.
      for (int i = 0; i <= 8; ++i) {
        const float a = kPi * static_cast<float>(i) / 8;
        cabinPoly_.push_back(Vec2(mid + half * std::cos(a), b + span * std::sin(a)));
      }
    } else {
      // Rear foot, front foot, front roof edge, rear roof edge.
      cabinPoly_ = {Vec2(zr, b), Vec2(zf, b), Vec2(zf - rf, h), Vec2(zr + rr, h)};
    }
  }

  // --- the object tree ---

  void Hierarchy() {
    // The model node is shifted down by the ride height, so everything below it can be placed by
    // its height above the road while the root rides higher. The menu car and the wreck have no
    // such node.
    model_ = Child("Model", &root_, Vec3(0, -kRideHeight, 0));
    // Three nested nodes, so that movements add up instead of overwriting each other: CarObject is
    // given the outer one, and the lean and motion nodes each carry an animator. The wheels hang
    // from the model node and take no part in the body's sway.
    bodyBox_ = Child("BodyBox", model_);
    bodyLean_ = Child("BodyLean", bodyBox_);
    bodyMotion_ = Child("BodyMotion", bodyLean_);
    body_ = Child("Body", bodyMotion_);
    details_ = Child("Details", bodyMotion_);
    glow_ = Child("Glow", bodyMotion_);
    // Created early so it exists with the tree, but its fields stay unset until Wire.
    car_ = model_->AddComponent<CarObject>();
  }

  // --- meshes ---

  std::vector<Vec2> LowerProfile() const {
    // The outlines below are (z, y) points around the lower body, starting at the rear of the
    // underside and running forwards. The small offsets at the corners are bevels.
    const float L = L_, c = clear_, b = belt_, e = L * 0.5f;
    const bool wedge = Is(Body::Coupe) || Is(Body::Roadster) || Is(Body::Hover);
    const bool blunt = Is(Body::Van) || Is(Body::Truck) || Is(Body::ThreeWheel) || Is(Body::Jeep);
    const float round = Is(Body::Micro) || Is(Body::Sausage) ? 0.14f : 0.06f;
    // A wedge has its nose end at 35 percent of the body's height and rises to the belt over the
    // next 0.45. With a clearance of 0.165 and a belt at 0.5 the nose is 0.282 high.
    if (wedge)
      return {{-e + 0.05f, c}, {e - 0.12f, c}, {e, c + 0.05f}, {e, c + 0.35f * (b - c)}, {e - 0.45f, b},
              {-e + 0.08f, b}, {-e, b - 0.08f}, {-e, c + 0.05f}};
    if (blunt)
      return {{-e + 0.04f, c}, {e - 0.04f, c}, {e, c + 0.05f}, {e, b - 0.03f}, {e - 0.05f, b},
              {-e + 0.05f, b}, {-e, b - 0.04f}, {-e, c + 0.05f}};
    return {{-e + round, c}, {e - round, c}, {e, c + round}, {e, b - 0.1f}, {e - 0.16f, b},
            {-e + 0.1f, b}, {-e, b - 0.07f}, {-e, c + round}};
  }

  // The painted shell: lower body, cabin, pillars and the painted add-ons.
  // A wrecked shell that is `paintable` keeps white panels for a paint texture over them.
  void BuildBody(MeshBuilder& mb, bool wreck, bool paintable = false) {
    const bool rust = wreck && !paintable;
    const Color paint = rust ? pal::kRust : colors::kWhite;
    const Color paint2 = rust ? pal::kRustDark : Color(0.94f, 0.94f, 0.94f, 1);
    const float L = L_, b = belt_, c = clear_;
    if (Is(Body::Coffin)) {
      // A coffin seen from above: wide at the shoulders, narrow at both ends.
      const float w = W_ * 0.5f;
      const Vec2 top[6] = {{-w * 0.6f, -L * 0.5f}, {w * 0.6f, -L * 0.5f}, {w, L * 0.22f},
                           {w * 0.75f, L * 0.5f}, {-w * 0.75f, L * 0.5f}, {-w, L * 0.22f}};
      // The outline is drawn as a plan, x across and y along the car. A quarter turn about x lays
      // it flat, so its y points to the front and the prism's depth becomes the height, centred
      // between underside and top.
      mb.SetTransform(Translate(Vec3(0, (c + H_) * 0.5f, 0)) * glm::rotate(Mat4(1), 0.5f * kPi, Vec3(1, 0, 0)));
      mb.Prism(top, H_ - c, paint);
      mb.ResetTransform();
      // Leaves before the cabin, pillar, fins and scoop code, which this closed shape does
      // without.
      return;
    }
    if (Is(Body::Mailbox)) {
      std::vector<Vec2> arch;
      const float w = W_ * 0.5f, shoulder = c + (H_ - c) * 0.55f;
      arch.push_back({w, c});
      // The straight sides end at 55 percent of the height; from there a half ellipse of nine
      // points carries over to the other shoulder. Extruding along z needs no turn here, since the
      // outline is already seen from the front.
      for (int i = 0; i <= 8; ++i) {
        const float a = kPi * static_cast<float>(i) / 8;
        arch.push_back({w * std::cos(a), shoulder + (H_ - shoulder) * std::sin(a)});
      }
      arch.push_back({-w, c});
      mb.Prism(arch, L, paint);
      return;
    }
    if (Is(Body::Ufo)) {
      std::vector<Vec2> disc;
      for (int i = 0; i < 14; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 14;
        disc.push_back({std::cos(a) * L * 0.5f, std::sin(a) * L * 0.5f});
      }
      mb.SetTransform(Translate(Vec3(0, c + 0.14f, 0)) * glm::rotate(Mat4(1), 0.5f * kPi, Vec3(1, 0, 0)));
      // The lower disc reaches from 0.04 to 0.24 above the clearance and the smaller upper one
      // from 0.23 to 0.41. The overlap of 0.01 leaves no gap between them.
      mb.Prism(disc, 0.2f, paint);
      mb.ResetTransform();
      std::vector<Vec2> skirt;
      for (int i = 0; i < 14; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 14;
        skirt.push_back({std::cos(a) * L * 0.3f, std::sin(a) * L * 0.3f});
      }
      mb.SetTransform(Translate(Vec3(0, c + 0.32f, 0)) * glm::rotate(Mat4(1), 0.5f * kPi, Vec3(1, 0, 0)));
      mb.Prism(skirt, 0.18f, paint2);
      mb.ResetTransform();
    } else if (Is(Body::Sausage)) {
      // The sausage: a long capsule lying in its bun.
      std::vector<Vec2> capsule;
      // The radius and centre are chosen so that the sausage starts 0.05 below the belt and ends
      // 0.05 above the roof height.
      const float half = L * 0.5f + 0.08f, rad = (H_ - b + 0.1f) * 0.5f, cy = b - 0.05f + rad;
      for (int i = 0; i < 16; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 16;
        // Points of a circle are pushed apart, the front half forwards and the rear half
        // backwards, which leaves straight sides between two round ends. In all it is 0.16 longer
        // than the car.
        const float z = std::cos(a) * rad + (std::cos(a) >= 0 ? half - rad : -(half - rad));
        capsule.push_back({z, cy + std::sin(a) * rad});
      }
      SideProfile(mb, capsule, bodyW_ * 0.7f, 0, paint);
    } else {
      SideProfile(mb, LowerProfile(), bodyW_, 0, paint);
    }
    if (Is(Body::Sleigh)) {
      // The curl of the runners' front rises into the body.
      const Vec2 curl[4] = {{L * 0.5f - 0.1f, b - 0.1f}, {L * 0.5f + 0.25f, b + 0.25f}, {L * 0.5f + 0.12f, b + 0.35f},
                            {L * 0.5f - 0.2f, b}};
      SideProfile(mb, curl, bodyW_, 0, paint2);
    }
    // Classic cars: separate wings over the wheels.
    if (Is(Body::Classic)) {
      // The classic body is only 0.8 of the car's width, which leaves room at the sides for these
      // wings. They are 2.7 radii long and so reach past the tyre at both ends.
      for (float z : {frontZ_, rearZ_})
        for (float s : {-1.0f, 1.0f})
          mb.Box(Vec3(s * trackX_, r_ * 1.3f, z), Vec3(tyreW_ + 0.1f, r_ * 0.7f, r_ * 2.7f), paint2);
    }
    // Cabin and pillars.
    if (!cabinPoly_.empty()) {
      // Works on a copy, because one Builder makes the intact and the wrecked shell from the same
      // polygon.
      std::vector<Vec2> cabin = cabinPoly_;
      if (wreck) {
        // The roof of a wreck has been sat on.
        for (Vec2& p : cabin)
          if (p.y > b + 0.01f) p.y = b + (p.y - b) * 0.8f;
      }
      SideProfile(mb, cabin, cabinW_, 0, paint);
      if (cabin_ != Cabin::Bubble) {
        const float top = wreck ? b + (H_ - b) * 0.8f : H_;
        const float z = cabin_ == Cabin::Box || cabin_ == Cabin::Cab ? cabZf_ - rakeF_ - 0.12f
                                                                       : (cabZr_ + rakeR_ + cabZf_ - rakeF_) * 0.5f;
        // The pillar is 0.04 wider than the cabin and the glass band 0.03, so the pillar stands
        // out 0.005 further on each side and divides the windows. Box and cab shapes have it close
        // to the windscreen, the others in the middle of the roof. It stops short of the roof by
        // 0.01.
        mb.Box(Vec3(0, (b + top) * 0.5f, z), Vec3(cabinW_ + 0.04f, top - b - 0.02f, 0.07f), paint);
      }
    }
    if (Has(kFins)) {
      for (float s : {-1.0f, 1.0f}) {
        const Vec2 fin[3] = {{-L * 0.5f + 0.02f, b}, {-L * 0.5f + 0.6f, b}, {-L * 0.5f + 0.02f, b + 0.2f}};
        SideProfile(mb, fin, 0.05f, s * (bodyW_ * 0.5f - 0.05f), paint);
      }
    }
    // This is the painted hump alone; its dark mouth is added in AddOnDetails, since dark parts
    // belong to the trim mesh.
    if (Has(kScoop)) mb.Box(Vec3(0, b + 0.035f, L * 0.5f - 0.5f), Vec3(bodyW_ * 0.34f, 0.07f, 0.45f), paint);
    (void)c;
  }

  // Everything that is not painted and does not glow: glass, bumpers, grille, tyres on the tail,
  // racks and the rest of the trim.
  void BuildDetails(MeshBuilder& mb, bool wreck) {
    const Color trim = wreck ? pal::kRustDark : TrimColor(row_.trim);
    const Color dark = pal::kDark;
    const Color glass = wreck ? Color(0.1f, 0.1f, 0.1f, 1) : pal::kGlass;
    // A wreck's roof height is squashed to 80 percent of the cabin, matching what BuildBody does
    // to the shell. With a belt at 0.56 and a roof at 0.95 it comes to 0.872. The two factors must
    // stay equal or glass and shell part.
    const float L = L_, b = belt_, c = clear_, h = wreck ? belt_ + (H_ - belt_) * 0.8f : H_;
    const float e = L * 0.5f;
    // Under the body, so gaps between wheels and panels read dark.
    if (!Is(Body::Ufo)) mb.Box(Vec3(0, c + 0.03f, 0), Vec3(bodyW_ * 0.9f, 0.06f, L * 0.86f), dark);
    // Glass: the cabin's band, a little proud of its sides.
    if (!cabinPoly_.empty()) {
      std::vector<Vec2> cabin = cabinPoly_;
      if (wreck)
        for (Vec2& p : cabin)
          if (p.y > b + 0.01f) p.y = b + (p.y - b) * 0.8f;
      // Leaves a strip of paint above the windows: the top 18 percent of a bubble, 0.06 on the
      // other shapes.
      const float top = cabin_ == Cabin::Bubble ? b + (h - b) * 0.82f : h - 0.06f;
      // The band is grown by 0.012 so that it shows through the front and rear screens, and the
      // extra 0.03 of width does the same at the sides. Without this, glass and paint would share
      // a plane and flicker.
      const auto band = Inflate(ClipY(cabin, b + 0.05f, top), 0.012f);
      // A cabin too low for the band leaves fewer than three points, which make no face.
      if (band.size() >= 3) SideProfile(mb, band, cabinW_ + 0.03f, 0, glass);
    }
    if (cabin_ == Cabin::Open && !noCabin_) {
      // A windscreen and two seats.
      const float z = cabZf_;
      // A pane 0.04 thick that leans back by 0.18 over its height of 0.32.
      const Vec2 screen[4] = {{z, b}, {z + 0.04f, b}, {z - 0.14f, b + 0.32f}, {z - 0.18f, b + 0.32f}};
      SideProfile(mb, screen, cabinW_, 0, glass);
      for (float s : {-1.0f, 1.0f}) {
        // Cushion first, then the backrest behind it.
        mb.Box(Vec3(s * cabinW_ * 0.22f, b + 0.05f, z - 0.45f), Vec3(cabinW_ * 0.34f, 0.1f, 0.3f), dark);
        mb.Box(Vec3(s * cabinW_ * 0.22f, b + 0.2f, z - 0.62f), Vec3(cabinW_ * 0.34f, 0.32f, 0.08f), dark);
      }
      if (Is(Body::Buggy) || Is(Body::Jeep)) {
        // Roll bar.
        for (float s : {-1.0f, 1.0f}) mb.Box(Vec3(s * cabinW_ * 0.45f, b + 0.25f, z - 0.75f), Vec3(0.05f, 0.5f, 0.05f), dark);
        mb.Box(Vec3(0, b + 0.5f, z - 0.75f), Vec3(cabinW_ * 0.95f, 0.05f, 0.05f), dark);
      }
    }
    if (Is(Body::Sausage)) {
      // The bun.
      const Vec2 bun[6] = {{-e, c + 0.1f}, {-e + 0.2f, c}, {e - 0.2f, c}, {e, c + 0.1f}, {e - 0.1f, b + 0.1f},
                           {-e + 0.1f, b + 0.1f}};
      SideProfile(mb, bun, bodyW_, 0, wreck ? pal::kRustDark : pal::kTan);
    }
    if (Is(Body::Coffin)) {
      for (float s : {-1.0f, 1.0f})
        for (float z : {-L * 0.25f, L * 0.05f}) mb.Box(Vec3(s * W_ * 0.47f, (c + H_) * 0.5f, z), Vec3(0.05f, 0.05f, 0.3f), trim);
      mb.Box(Vec3(0, H_ + 0.01f, L * 0.12f), Vec3(0.08f, 0.02f, 0.6f), trim);
      mb.Box(Vec3(0, H_ + 0.01f, L * 0.22f), Vec3(0.4f, 0.02f, 0.08f), trim);
    }
    if (Is(Body::Mailbox)) {
      mb.Box(Vec3(0, c + (H_ - c) * 0.55f, e + 0.01f), Vec3(W_ * 0.95f, (H_ - c) * 0.9f, 0.03f), trim);
      mb.Box(Vec3(0, c + (H_ - c) * 0.75f, e + 0.03f), Vec3(W_ * 0.4f, 0.06f, 0.02f), dark);
    }
    if (Is(Body::Ufo)) {
      // Two crossed rods barely longer than the disc, so just their tips come out at the rim.
      CylinderX(mb, Vec3(0, c + 0.14f, 0), 0.03f, L * 1.01f, 6, trim);
      CylinderZ(mb, Vec3(0, c + 0.14f, 0), 0.03f, L * 1.01f, 6, trim);
    }
    // These five bodies get no bumpers, grille, plates, mirrors or exhaust pipe from the block
    // below.
    const bool plainFront = !Is(Body::Coffin) && !Is(Body::Mailbox) && !Is(Body::Ufo) && !Is(Body::Sausage) &&
                            !Is(Body::Sleigh);
    if (plainFront) {
      const bool wedge = Is(Body::Coupe) || Is(Body::Roadster) || Is(Body::Hover);
      const float thick = Is(Body::Van) || Is(Body::Truck) || Is(Body::Jeep) ? 0.13f : 0.09f;
      mb.Box(Vec3(0, c + 0.07f, e + 0.02f), Vec3(bodyW_ * 1.02f, thick, 0.09f), trim);
      mb.Box(Vec3(0, c + 0.07f, -e - 0.02f), Vec3(bodyW_ * 1.02f, thick, 0.09f), trim);
      // The nose of a wedge ends at 35 percent of the body's height, so its grille is centred
      // lower than on the other fronts.
      const float grilleY = wedge ? c + (belt_ - c) * 0.28f : c + (b - c) * 0.55f;
      if (!Is(Body::Hover)) mb.Box(Vec3(0, grilleY, e + 0.006f), Vec3(bodyW_ * 0.45f, (b - c) * 0.3f, 0.02f), dark);
      for (float z : {e + 0.05f, -e - 0.05f}) mb.Box(Vec3(0, c + 0.15f, z), Vec3(0.28f, 0.08f, 0.015f), pal::kWhite);
      if (cabin_ != Cabin::Open && cabin_ != Cabin::Bubble)
        for (float s : {-1.0f, 1.0f})
          mb.Box(Vec3(s * (cabinW_ * 0.5f + 0.05f), b + 0.08f, cabZf_ - 0.08f), Vec3(0.07f, 0.05f, 0.1f), dark);
      // Exhaust pipe.
      CylinderZ(mb, Vec3(bodyW_ * 0.28f, c + 0.06f, -e - 0.06f), 0.035f, 0.16f, 6, pal::kChrome);
    }
    if (Is(Body::Pickup) || Is(Body::Monster)) {
      // The bed: side walls and a tailgate behind the cab.
      const float bedFront = cabZr_ - 0.02f, bedLen = bedFront + e;
      // The bed starts just behind the cab and its length is the distance from there to the tail
      // at -e. A pickup 2.8 long with its cab ending at -0.336 gets a bed 1.044 long.
      for (float s : {-1.0f, 1.0f})
        mb.Box(Vec3(s * (bodyW_ * 0.5f - 0.03f), b + 0.1f, bedFront - bedLen * 0.5f), Vec3(0.06f, 0.2f, bedLen), trim);
      mb.Box(Vec3(0, b + 0.1f, -e + 0.03f), Vec3(bodyW_, 0.2f, 0.06f), trim);
      mb.Box(Vec3(0, b + 0.005f, bedFront - bedLen * 0.5f), Vec3(bodyW_ * 0.9f, 0.01f, bedLen * 0.95f), dark);
    }
    if (Is(Body::Truck)) {
      // The load box behind the cab.
      const float front = cabZr_ - 0.05f, len = front + e;
      // The load box stands on the belt and ends 0.15 above the cab's roof. On a truck 3.4 long
      // the cab ends at 0.68, so the box starts at 0.63 and is 2.33 long.
      mb.Box(Vec3(0, (b + H_ + 0.15f) * 0.5f, front - len * 0.5f), Vec3(bodyW_ * 1.02f, H_ + 0.15f - b, len),
             wreck ? pal::kRust : pal::kWhite);
      mb.Box(Vec3(0, H_ + 0.17f, front - len * 0.5f), Vec3(bodyW_ * 1.04f, 0.04f, len + 0.02f), trim);
    }
    if (Is(Body::Monster) || variant_ == Variant::SpecialCool) {
      // Suspension arms down to the big wheels.
      for (float z : {frontZ_, rearZ_})
        for (float s : {-1.0f, 1.0f})
          mb.Box(Vec3(s * trackX_ * 0.5f, (r_ + clear_) * 0.5f, z), Vec3(trackX_, 0.07f, 0.07f), dark);
    }
    if (Is(Body::Sleigh)) {
      for (float s : {-1.0f, 1.0f}) {
        mb.Box(Vec3(s * bodyW_ * 0.42f, 0.05f, 0), Vec3(0.05f, 0.05f, L * 1.05f), trim);
        // The struts are as long as the clearance and raised by 0.03, so they reach from the
        // runners just into the body.
        for (float z : {-L * 0.3f, L * 0.3f}) mb.Box(Vec3(s * bodyW_ * 0.42f, clear_ * 0.5f + 0.03f, z), Vec3(0.04f, clear_, 0.04f), trim);
      }
      mb.Box(Vec3(0, b + 0.2f, -L * 0.15f), Vec3(bodyW_ * 0.9f, 0.4f, 0.12f), Color(0.6f, 0.1f, 0.1f, 1));
    }
    if (Is(Body::Buggy)) {
      // The engine out in the open at the back.
      mb.Box(Vec3(0, b + 0.05f, -e + 0.25f), Vec3(bodyW_ * 0.5f, 0.22f, 0.35f), pal::kGrey);
    }
    AddOnDetails(mb, wreck, trim);
    // Add-ons from the row stay on a wreck, but the cool kit and its stripes are left out.
    if (cool() && !wreck) CoolDetails(mb);
  }

  void AddOnDetails(MeshBuilder& mb, bool wreck, const Color& trim) {
    const Color dark = pal::kDark;
    const float L = L_, b = belt_, c = clear_, e = L * 0.5f;
    // Roof height, centre and length for the parts that stand on the roof. Without a closed cabin
    // they fall back to the belt, the middle of the car and 0.6. A standard sedan with a notchback
    // cabin has its roof from -0.514 to -0.026, so the centre is -0.27 and the length 0.488.
    const float roof = cabinPoly_.empty() ? b : (wreck ? b + (H_ - b) * 0.8f : H_);
    const float roofZ = cabinPoly_.empty() ? 0 : (cabZr_ + rakeR_ + cabZf_ - rakeF_) * 0.5f;
    const float roofLen = cabinPoly_.empty() ? 0.6f : std::max(0.3f, cabZf_ - rakeF_ - cabZr_ - rakeR_);
    if (Has(kPoliceBar)) {
      // The white band along the doors; the bar itself glows.
      for (float s : {-1.0f, 1.0f})
        mb.Box(Vec3(s * (bodyW_ * 0.5f + 0.004f), c + (b - c) * 0.62f, 0), Vec3(0.01f, (b - c) * 0.3f, L * 0.5f), pal::kWhite);
      // A dark foot for the bar; the red and blue lights on it come from BuildGlow, as they shine.
      mb.Box(Vec3(0, roof + 0.02f, roofZ), Vec3(cabinW_ * 0.8f, 0.04f, 0.16f), dark);
    }
    // Luggage brings the rack along even if the row does not ask for one, so the cases have
    // something to lie on.
    if (Has(kRoofRack) || Has(kLuggage)) {
      for (float s : {-1.0f, 1.0f}) mb.Box(Vec3(s * cabinW_ * 0.42f, roof + 0.04f, roofZ), Vec3(0.04f, 0.04f, roofLen * 0.9f), dark);
      for (float k : {-0.35f, 0.0f, 0.35f}) mb.Box(Vec3(0, roof + 0.06f, roofZ + k * roofLen), Vec3(cabinW_ * 0.86f, 0.03f, 0.04f), dark);
    }
    if (Has(kLuggage)) {
      mb.Box(Vec3(-cabinW_ * 0.15f, roof + 0.16f, roofZ - roofLen * 0.15f), Vec3(cabinW_ * 0.42f, 0.18f, roofLen * 0.4f), Color(0.55f, 0.35f, 0.2f, 1));
      mb.Box(Vec3(cabinW_ * 0.18f, roof + 0.13f, roofZ + roofLen * 0.18f), Vec3(cabinW_ * 0.36f, 0.13f, roofLen * 0.35f), Color(0.3f, 0.45f, 0.6f, 1));
    }
    if (Has(kSpoiler)) {
      for (float s : {-1.0f, 1.0f}) mb.Box(Vec3(s * bodyW_ * 0.35f, b + 0.07f, -e + 0.15f), Vec3(0.04f, 0.14f, 0.06f), dark);
      mb.Box(Vec3(0, b + 0.15f, -e + 0.13f), Vec3(bodyW_ * 0.95f, 0.03f, 0.2f), dark);
    }
    if (Has(kSnorkel)) {
      // The pipe goes from 0.05 below the belt to 0.05 above the roof, and the box on top is its
      // intake.
      mb.Box(Vec3(bodyW_ * 0.5f + 0.03f, (b + roof) * 0.5f, cabZf_ - 0.05f), Vec3(0.06f, roof - b + 0.1f, 0.06f), dark);
      mb.Box(Vec3(bodyW_ * 0.5f + 0.03f, roof + 0.05f, cabZf_ - 0.02f), Vec3(0.07f, 0.07f, 0.12f), dark);
    }
    if (Has(kBullBar)) {
      for (float s : {-1.0f, 1.0f}) mb.Box(Vec3(s * bodyW_ * 0.3f, (c + b) * 0.5f, e + 0.1f), Vec3(0.05f, b - c + 0.1f, 0.05f), trim);
      mb.Box(Vec3(0, b + 0.02f, e + 0.1f), Vec3(bodyW_ * 0.7f, 0.05f, 0.05f), trim);
      mb.Box(Vec3(0, c + 0.1f, e + 0.1f), Vec3(bodyW_ * 0.8f, 0.05f, 0.05f), trim);
    }
    if (Has(kSpareWheel)) {
      CylinderZ(mb, Vec3(0, (c + b) * 0.5f + 0.05f, -e - 0.08f), r_ * 0.9f, 0.14f, 10, pal::kTyre);
      // Set 0.01 further back and made slightly longer than the tyre, so the hub stands out behind
      // it by 0.015.
      CylinderZ(mb, Vec3(0, (c + b) * 0.5f + 0.05f, -e - 0.09f), r_ * 0.5f, 0.15f, 8, trim);
    }
    if (Has(kStacks)) {
      // Bodies with a bed or load box have the stacks right behind the cab; elsewhere they stand a
      // quarter of the length ahead of the middle.
      const float z = Is(Body::Truck) || Is(Body::Pickup) || Is(Body::Monster) ? cabZr_ - 0.08f : L * 0.25f;
      for (float s : {-1.0f, 1.0f}) {
        mb.Box(Vec3(s * bodyW_ * 0.4f, b + 0.25f, z), Vec3(0.07f, 0.5f, 0.07f), pal::kChrome);
        mb.Box(Vec3(s * bodyW_ * 0.4f, b + 0.52f, z), Vec3(0.09f, 0.04f, 0.09f), dark);
      }
    }
    if (Has(kPlow)) {
      // The blade's outline starts ahead of the front bumper, and its lower edge is 0.05 under the
      // car's underside. It is 1.3 times as wide as the car, so it covers the wheels too.
      const Vec2 blade[4] = {{e + 0.15f, c - 0.05f}, {e + 0.45f, c - 0.05f}, {e + 0.3f, b + 0.1f}, {e + 0.15f, b}};
      SideProfile(mb, blade, W_ * 1.3f, 0, wreck ? pal::kRust : pal::kAmber);
      for (float s : {-1.0f, 1.0f})
        mb.Box(Vec3(s * W_ * 0.45f, (c + b) * 0.5f, e + 0.35f), Vec3(0.12f, (b - c) * 0.8f, 0.02f), dark);
    }
    if (Has(kChimney)) {
      mb.Box(Vec3(cabinW_ * 0.25f, roof + 0.15f, roofZ - roofLen * 0.3f), Vec3(0.09f, 0.3f, 0.09f), pal::kGrey);
      mb.Box(Vec3(cabinW_ * 0.25f, roof + 0.31f, roofZ - roofLen * 0.3f), Vec3(0.15f, 0.03f, 0.15f), dark);
    }
    if (Has(kCross)) {
      for (float s : {-1.0f, 1.0f}) {
        const float x = s * (cabinW_ * 0.5f + 0.006f), y = (b + roof) * 0.5f, z = roofZ - roofLen * 0.25f;
        mb.Box(Vec3(x, y, z), Vec3(0.01f, 0.26f, 0.08f), pal::kPoliceRed);
        // The second bar is a little thicker than the first. With equal thickness the two would
        // share a face where they cross and flicker. The cross on the roof does the same with 0.01
        // and 0.011.
        mb.Box(Vec3(x, y, z), Vec3(0.012f, 0.08f, 0.26f), pal::kPoliceRed);
      }
      mb.Box(Vec3(0, roof + 0.005f, roofZ), Vec3(0.3f, 0.01f, 0.1f), pal::kPoliceRed);
      mb.Box(Vec3(0, roof + 0.005f, roofZ), Vec3(0.1f, 0.011f, 0.3f), pal::kPoliceRed);
    }
    if (Has(kHorns)) {
      for (float s : {-1.0f, 1.0f}) {
        mb.Box(Vec3(s * cabinW_ * 0.25f, roof + 0.08f, roofZ + roofLen * 0.3f), Vec3(0.08f, 0.16f, 0.08f), pal::kWhite);
        mb.Box(Vec3(s * cabinW_ * 0.32f, roof + 0.2f, roofZ + roofLen * 0.3f), Vec3(0.05f, 0.12f, 0.05f), pal::kWhite);
      }
    }
    // The hump from BuildBody ends at 0.275 behind the nose, and this plate lies right on that
    // front face. If one is moved the other has to follow.
    if (Has(kScoop)) mb.Box(Vec3(0, b + 0.035f, L * 0.5f - 0.27f), Vec3(bodyW_ * 0.28f, 0.05f, 0.01f), dark);
    if (Has(kWood)) {
      for (float s : {-1.0f, 1.0f})
        mb.Box(Vec3(s * (bodyW_ * 0.5f + 0.004f), c + (b - c) * 0.5f, -L * 0.05f), Vec3(0.01f, (b - c) * 0.6f, L * 0.7f),
               pal::kWood);
    }
    if (Has(kGrille)) {
      mb.Box(Vec3(0, c + (b - c) * 0.52f, e + 0.015f), Vec3(bodyW_ * 0.55f, (b - c) * 0.55f, 0.03f), pal::kChrome);
      for (int i = -2; i <= 2; ++i)
        mb.Box(Vec3(static_cast<float>(i) * bodyW_ * 0.1f, c + (b - c) * 0.52f, e + 0.03f), Vec3(0.02f, (b - c) * 0.5f, 0.01f), dark);
    }
    if (Has(kFlag)) {
      // The mast alone is fixed trim. The pennant is an object of its own, made in AddOnObjects at
      // the same x and z and at the mast's top of 0.6, because it moves; change both places
      // together.
      mb.Box(Vec3(-bodyW_ * 0.45f, b + 0.3f, e - 0.2f), Vec3(0.02f, 0.6f, 0.02f), dark);
    }
    if (Has(kDome)) {
      std::vector<Vec2> dome;
      // The dome starts just inside the tail and reaches 0.6 past the rear end of the cabin, or up
      // to the middle of the car if there is no closed cabin.
      const float z0 = -e + 0.1f, z1 = cabinPoly_.empty() ? 0 : cabZr_ + 0.6f;
      const float mid = (z0 + z1) * 0.5f, half = (z1 - z0) * 0.5f;
      for (int i = 0; i <= 8; ++i) {
        const float a = kPi * static_cast<float>(i) / 8;
        dome.push_back({mid + half * std::cos(a), roof + 0.45f * std::sin(a)});
      }
      SideProfile(mb, dome, cabinW_ * 0.8f, 0, Color(0.55f, 0.75f, 0.85f, 1));
    }
    if (Has(kSpots)) {
      // Positions are fractions of the body's width and length, so the pattern is the same on each
      // spotted car and stretches with it.
      const float spots[6][2] = {{-0.3f, 0.35f}, {0.25f, 0.2f}, {-0.1f, -0.2f}, {0.3f, -0.35f}, {-0.3f, -0.45f}, {0.05f, 0.45f}};
      for (const auto& s : spots)
        mb.Box(Vec3(s[0] * bodyW_, b + 0.004f, s[1] * L), Vec3(0.16f, 0.01f, 0.16f), dark);
      if (!cabinPoly_.empty()) mb.Box(Vec3(0, roof + 0.004f, roofZ), Vec3(0.18f, 0.01f, 0.18f), dark);
    }
    if (Has(kBigBulb)) {
      // The socket of the bulb; the bulb itself is in BuildGlow.
      mb.Cylinder(Vec3(0, roof + 0.06f, roofZ), 0.1f, 0.12f, 8, pal::kGrey);
    }
  }

  void CoolDetails(MeshBuilder& mb) {
    const Color dark = pal::kDark;
    const float L = L_, b = belt_, c = clear_, e = L * 0.5f;
    const float roof = cabinPoly_.empty() ? b : H_;
    // Racing stripes over the bonnet, the roof and the boot.
    for (float s : {-1.0f, 1.0f}) {
      // Each stripe is 0.1 wide and centred 0.09 from the middle, which leaves 0.08 of paint
      // between the two.
      const float x = s * 0.09f;
      if (!Is(Body::Coffin) && !Is(Body::Mailbox) && !Is(Body::Ufo)) {
        mb.Box(Vec3(x, b + 0.006f, (cabZf_ + e - 0.16f) * 0.5f), Vec3(0.1f, 0.012f, std::max(0.1f, e - 0.16f - cabZf_)), pal::kWhite);
        // The lower limit keeps the box from getting a negative length where the cabin reaches the
        // tail. On a hatchback the cabin ends 0.06 from the tail, which would give -0.04, so the
        // stripe is 0.05 long instead.
        mb.Box(Vec3(x, b + 0.006f, (-e + 0.1f + cabZr_) * 0.5f), Vec3(0.1f, 0.012f, std::max(0.05f, cabZr_ + e - 0.1f)), pal::kWhite);
      } else {
        mb.Box(Vec3(x, roof + 0.006f, 0), Vec3(0.1f, 0.012f, L * 0.8f), pal::kWhite);
      }
      if (!cabinPoly_.empty() && cabin_ != Cabin::Bubble)
        mb.Box(Vec3(x, roof + 0.006f, (cabZr_ + rakeR_ + cabZf_ - rakeF_) * 0.5f),
               Vec3(0.1f, 0.012f, std::max(0.1f, cabZf_ - rakeF_ - cabZr_ - rakeR_)), pal::kWhite);
    }
    // Some kits are spread over several steps: the lamps on the bar and the rocket's flame are in
    // BuildGlow because they shine, and the neon kit also gets an underglow object in
    // AddOnObjects.
    switch (row_.cool) {
      case CoolKit::Wing:
        for (float s : {-1.0f, 1.0f}) mb.Box(Vec3(s * bodyW_ * 0.32f, b + 0.17f, -e + 0.18f), Vec3(0.05f, 0.34f, 0.08f), dark);
        mb.Box(Vec3(0, b + 0.35f, -e + 0.15f), Vec3(bodyW_ * 1.05f, 0.04f, 0.28f), dark);
        for (float s : {-1.0f, 1.0f}) mb.Box(Vec3(s * bodyW_ * 0.53f, b + 0.3f, -e + 0.15f), Vec3(0.02f, 0.14f, 0.3f), dark);
        break;
      case CoolKit::Scoop:
        mb.Box(Vec3(0, b + 0.1f, e - 0.55f), Vec3(bodyW_ * 0.3f, 0.2f, 0.35f), pal::kChrome);
        for (float s : {-1.0f, 1.0f}) mb.Box(Vec3(s * 0.07f, b + 0.26f, e - 0.45f), Vec3(0.09f, 0.12f, 0.09f), pal::kChrome);
        break;
      case CoolKit::Neon:
        for (float s : {-1.0f, 1.0f})
          mb.Box(Vec3(s * (bodyW_ * 0.5f + 0.01f), c + 0.04f, 0), Vec3(0.02f, 0.03f, L * 0.7f), pal::kNeon);
        break;
      case CoolKit::Rocket:
        CylinderZ(mb, Vec3(0, b + 0.12f, -e - 0.1f), 0.14f, 0.6f, 10, pal::kGrey);
        CylinderZ(mb, Vec3(0, b + 0.12f, -e - 0.42f), 0.1f, 0.06f, 10, dark);
        break;
      case CoolKit::Lamps:
        mb.Box(Vec3(0, c + 0.2f, e + 0.12f), Vec3(bodyW_ * 0.9f, 0.04f, 0.04f), dark);
        break;
      case CoolKit::Exhausts:
        for (float s : {-1.0f, 1.0f}) CylinderZ(mb, Vec3(s * (bodyW_ * 0.5f + 0.04f), c + 0.05f, -L * 0.05f), 0.04f, L * 0.6f, 6, pal::kChrome);
        break;
    }
  }

  // Lamps and lights that shine by themselves.
  void BuildGlow(MeshBuilder& mb) {
    const float L = L_, b = belt_, c = clear_, e = L * 0.5f;
    const bool wedge = Is(Body::Coupe) || Is(Body::Roadster) || Is(Body::Hover);
    const bool round = Is(Body::Classic) || Is(Body::Jeep) || Is(Body::Micro) || Is(Body::Buggy);
    const float roof = cabinPoly_.empty() ? b : H_;
    const float roofZ = cabinPoly_.empty() ? 0 : (cabZr_ + rakeR_ + cabZf_ - rakeF_) * 0.5f;
    const float roofLen = cabinPoly_.empty() ? 0.6f : std::max(0.3f, cabZf_ - rakeF_ - cabZr_ - rakeR_);
    if (Is(Body::Ufo)) {
      // Ten lights around the rim, neon and amber in turn, set a little inside the disc's edge.
      for (int i = 0; i < 10; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 10;
        mb.Box(Vec3(std::cos(a) * L * 0.48f, c + 0.14f, std::sin(a) * L * 0.48f), Vec3(0.08f), i % 2 ? pal::kAmber : pal::kNeon);
      }
    } else if (Is(Body::Coffin) || Is(Body::Mailbox) || Is(Body::Sleigh) || Is(Body::Sausage)) {
      for (float s : {-1.0f, 1.0f}) {
        mb.Box(Vec3(s * W_ * 0.3f, c + 0.12f, e + 0.02f), Vec3(0.12f, 0.08f, 0.03f), pal::kHeadlamp);
        mb.Box(Vec3(s * W_ * 0.32f, c + 0.14f, -e - 0.02f), Vec3(0.12f, 0.07f, 0.03f), pal::kTailLamp);
      }
    } else {
      // The lamps of a wedge sit at 36 percent of the body's height, about where its nose ends;
      // the other fronts are tall enough for 66 percent.
      const float y = wedge ? c + (b - c) * 0.36f : c + (b - c) * 0.66f;
      for (float s : {-1.0f, 1.0f}) {
        if (round) CylinderZ(mb, Vec3(s * bodyW_ * 0.32f, y, e + 0.012f), 0.075f, 0.03f, 10, pal::kHeadlamp);
        else mb.Box(Vec3(s * bodyW_ * 0.32f, y, e + 0.012f), Vec3(0.17f, 0.08f, 0.03f), pal::kHeadlamp);
        mb.Box(Vec3(s * bodyW_ * 0.36f, b - 0.1f, -e - 0.012f), Vec3(0.16f, 0.07f, 0.03f), pal::kTailLamp);
      }
    }
    if (Has(kPoliceBar)) {
      mb.Box(Vec3(-cabinW_ * 0.2f, roof + 0.07f, roofZ), Vec3(cabinW_ * 0.36f, 0.07f, 0.13f), pal::kPoliceRed);
      mb.Box(Vec3(cabinW_ * 0.2f, roof + 0.07f, roofZ), Vec3(cabinW_ * 0.36f, 0.07f, 0.13f), pal::kPoliceBlue);
    }
    if (Has(kBeacon)) {
      // The beacon takes its colour from the car's other add-ons: red beside a police bar, blue
      // with a cross, amber otherwise. Next to a bar it also moves back by 0.3 of the roof's
      // length, so the two do not overlap in the middle.
      const Color beacon = Has(kPoliceBar) ? pal::kPoliceRed : Has(kCross) ? pal::kPoliceBlue : pal::kAmber;
      const float z = Has(kPoliceBar) ? roofZ - roofLen * 0.3f : roofZ;
      mb.Cylinder(Vec3(0, roof + 0.06f, z), 0.075f, 0.12f, 10, beacon);
    }
    if (Has(kTaxiSign)) mb.Box(Vec3(0, roof + 0.06f, roofZ), Vec3(0.36f, 0.11f, 0.12f), pal::kAmber);
    // Two sources of lamps share this loop and a car can have both. The row's flag puts four on a
    // closed roof, the Lamps kit four on the bar that CoolDetails adds at the front. They stand at
    // -0.3, -0.1, 0.1 and 0.3 of the body's width.
    if (Has(kLamps) || (cool() && row_.cool == CoolKit::Lamps)) {
      const bool onRoof = Has(kLamps) && !cabinPoly_.empty();
      for (int i = 0; i < 4; ++i) {
        const float x = (static_cast<float>(i) - 1.5f) * bodyW_ * 0.2f;
        if (onRoof) CylinderZ(mb, Vec3(x, roof + 0.08f, roofZ + roofLen * 0.3f), 0.06f, 0.05f, 8, pal::kHeadlamp);
        if (cool() && row_.cool == CoolKit::Lamps) CylinderZ(mb, Vec3(x, c + 0.28f, e + 0.13f), 0.055f, 0.04f, 8, pal::kHeadlamp);
      }
      // With no roof to carry them, the row's lamps become a pair behind the windscreen.
      if (Has(kLamps) && cabinPoly_.empty())
        for (int i = 0; i < 2; ++i)
          CylinderZ(mb, Vec3((i ? 1.0f : -1.0f) * bodyW_ * 0.2f, b + 0.35f, cabZf_ - 0.6f), 0.06f, 0.05f, 8, pal::kHeadlamp);
    }
    if (Has(kBigBulb)) Sphere(mb, Vec3(0, roof + 0.32f, roofZ), 0.22f, 5, 10, Color(1.0f, 0.95f, 0.6f, 1));
    if (cool() && row_.cool == CoolKit::Rocket) {
      // A quarter turn the other way, which points the upright cylinder backwards, behind the
      // nozzle made in CoolDetails.
      mb.SetTransform(Translate(Vec3(0, b + 0.12f, -e - 0.55f)) * glm::rotate(Mat4(1), -0.5f * kPi, Vec3(1, 0, 0)));
      mb.Cylinder(Vec3(0), 0.08f, 0.25f, 8, pal::kFlame);
      mb.ResetTransform();
    }
  }

  void Meshes() {
    // The intact and the wrecked look are both built now from the same sizes, so a crash needs no
    // new mesh.
    MeshBuilder body, bodyWreck, details, detailsWreck, glow;
    BuildBody(body, false);
    BuildBody(bodyWreck, true);
    BuildDetails(details, false);
    BuildDetails(detailsWreck, true);
    BuildGlow(glow);
    // Each model paints its own copy of the body material, so two models never share paint.
    auto paint = std::make_shared<Material>(*M(kBodyMaterial));
    Draw(body_, body.Build(row_.assetName.data()), paint);
    Draw(Child("wrecked", body_), bodyWreck.Build("wreck body"), M(kRustMaterial));
    Draw(details_, details.Build("details"), M(kTrimMaterial));
    Draw(Child("wrecked", details_), detailsWreck.Build("wreck details"), M(kTrimMaterial));
    if (glow.vertexCount() > 0) Draw(glow_, glow.Build("lamps"), M(kGlowMaterial));
    // The twins are looked up by the name given above, and the result is used without a check, so
    // the names must match. They start hidden.
    for (GameObject* twin : {body_->transform().Find("wrecked")->gameObject(), details_->transform().Find("wrecked")->gameObject()})
      twin->SetActive(false);
    auto* wreck = model_->AddComponent<WreckVisual>();
    wreck->mainObjects = {body_, details_};
  }

  // --- wheels, body motion and the motion parts ---

  std::shared_ptr<Mesh> WheelMesh() const {
    MeshBuilder mb;
    // The rims follow the row's trim, except on the cool looks, which have chrome ones.
    const Color rim = cool() ? pal::kChrome : TrimColor(row_.trim);
    if (Is(Body::Hover) || Is(Body::Ufo)) {
      CylinderX(mb, Vec3(0), r_, tyreW_ * 1.3f, 10, pal::kDark);
      CylinderX(mb, Vec3(0), r_ * 0.7f, tyreW_ * 1.35f, 10, pal::kNeon);
    } else if (Is(Body::Sleigh)) {
      CylinderX(mb, Vec3(0), r_, tyreW_, 8, pal::kGold);
    } else {
      CylinderX(mb, Vec3(0), r_, tyreW_, 12, pal::kTyre);
      // Rim and hub are each a bit wider than the part around them, so they stand out by 0.006 a
      // side. Flush faces would flicker.
      CylinderX(mb, Vec3(0), r_ * 0.58f, tyreW_ + 0.012f, 10, rim);
      CylinderX(mb, Vec3(0), r_ * 0.18f, tyreW_ + 0.024f, 6, pal::kDark);
      // A tread block, so the spin shows.
      mb.Box(Vec3(0, r_ * 0.96f, 0), Vec3(tyreW_ * 0.9f, r_ * 0.1f, r_ * 0.25f), pal::kGrey);
    }
    return mb.Build("wheel");
  }

  GameObject* Wheel(const char* name, float x, float z, const std::shared_ptr<Mesh>& mesh, GameObject* parent) {
    // Hover pads hang at 60 percent of the clearance, not at their radius, so they float: 0.204 up
    // with a radius of 0.16 at the standard size.
    const float y = Is(Body::Hover) ? clear_ * 0.6f : r_;
    // The pivot stays separate from the mesh, which is on a child named "Tyre". That lets the
    // pivot and the tyre turn independently, and other steps find the tyre by this name.
    GameObject* pivot = Child(name, parent, Vec3(x, y, z));
    Draw(Child("Tyre", pivot), mesh, M(kTrimMaterial));
    return pivot;
  }

  void WheelsAndMotion() {
    const auto wheel = WheelMesh();
    // With a super kit the driven wheels are one set of two, the one named "Wheels".
    GameObject* set = Has(kSuperKit) ? Child("Wheels", model_) : model_;
    // The array's order is left front, right front, left rear, right rear. Wire and the third axle
    // pick wheels by these indices.
    wheels_[0] = Wheel("WheelLF", -frontTrackX_, frontZ_, wheel, set);
    wheels_[1] = Wheel("WheelRF", frontTrackX_, frontZ_, wheel, set);
    wheels_[2] = Wheel("WheelLR", -trackX_, rearZ_, wheel, set);
    wheels_[3] = Wheel("WheelRR", trackX_, rearZ_, wheel, set);
    if (Has(kExtraAxle)) {
      // A third axle ahead of the rear one; its wheels copy the rear wheels' travel and spin.
      const float z = rearZ_ + r_ * 2.3f;
      // Two tyres need 2 radii between their axles, so a distance of 2.3 leaves a gap of 0.3
      // radii.
      for (int side = 0; side < 2; ++side) {
        GameObject* pivot = Wheel(side ? "WheelRM" : "WheelLM", side ? trackX_ : -trackX_, z, wheel, set);
        auto* clone = pivot->transform().Find("Tyre")->gameObject()->AddComponent<CloneSuspension>();
        // Index 3 is the right rear wheel and 2 the left, so each added wheel copies the one on
        // its own side.
        clone->otherWheel = wheels_[side ? 3 : 2]->transform().Find("Tyre");
      }
    }
    // With the super kit the wheels lie one level deeper, under "Wheels", so the model's animator
    // gets a different controller from that of a plain wheel tree.
    if (Has(kSuperKit)) {
      SuperKit(set);
      model_->AddComponent<Animator>(WheelSetController());
    } else {
      model_->AddComponent<Animator>(WheelsController());
    }
    bodyLean_->AddComponent<Animator>(BodyLeanController());
    bodyMotion_->AddComponent<Animator>(BodyMotionController());
  }

  // The super look: a tall wing in place of the lip spoiler and a second wheel set with bigger
  // gold rims, which keeps to the pose the car model gives the first set. GepardoSuper shows one
  // of each and names the shown set "Wheels", the one the wheel spin drives.
  void SuperKit(GameObject* standardSet) {
    const float e = L_ * 0.5f, b = belt_;
    MeshBuilder lip;
    // The same shape that the row's spoiler flag adds to the trim mesh, but as an object of its
    // own, because it has to be switched off when the tall wing shows.
    for (float s : {-1.0f, 1.0f}) lip.Box(Vec3(s * bodyW_ * 0.35f, b + 0.07f, -e + 0.15f), Vec3(0.04f, 0.14f, 0.06f), pal::kDark);
    lip.Box(Vec3(0, b + 0.15f, -e + 0.13f), Vec3(bodyW_ * 0.95f, 0.03f, 0.2f), pal::kDark);
    GameObject* standardBody = Child("SpoilerLip", bodyMotion_);
    Draw(standardBody, lip.Build("lip spoiler"), M(kTrimMaterial));
    MeshBuilder wing;
    for (float s : {-1.0f, 1.0f}) {
      wing.Box(Vec3(s * bodyW_ * 0.3f, b + 0.25f, -e + 0.2f), Vec3(0.05f, 0.5f, 0.1f), pal::kDark);
      wing.Box(Vec3(s * bodyW_ * 0.56f, b + 0.46f, -e + 0.17f), Vec3(0.03f, 0.2f, 0.4f), pal::kGold);
    }
    wing.Box(Vec3(0, b + 0.52f, -e + 0.17f), Vec3(bodyW_ * 1.1f, 0.05f, 0.36f), pal::kDark);
    wing.Box(Vec3(0, clear_ + 0.04f, e + 0.08f), Vec3(bodyW_ * 1.04f, 0.03f, 0.16f), pal::kDark);  // splitter
    GameObject* superBody = Child("SuperWing", bodyMotion_);
    Draw(superBody, wing.Build("super wing"), M(kTrimMaterial));

    MeshBuilder mb;
    // Tyres 4 percent larger and 10 percent wider than the standard ones, with a rim that takes up
    // more of the wheel.
    CylinderX(mb, Vec3(0), r_ * 1.04f, tyreW_ * 1.1f, 12, pal::kTyre);
    CylinderX(mb, Vec3(0), r_ * 0.7f, tyreW_ * 1.1f + 0.012f, 10, pal::kGold);
    CylinderX(mb, Vec3(0), r_ * 0.2f, tyreW_ * 1.1f + 0.024f, 6, pal::kDark);
    mb.Box(Vec3(0, r_ * 1.0f, 0), Vec3(tyreW_ * 1.0f, r_ * 0.1f, r_ * 0.25f), pal::kGrey);
    const auto superTyre = mb.Build("super wheel");
    GameObject* superSet = Child("Wheels Other", model_);
    // Each super wheel takes the name and position of its standard partner and then follows that
    // partner's pose. The loop runs over the four main wheels, so it must come after they are
    // made; wheels of a third axle are not in the array and get no partner.
    for (GameObject* driven : wheels_) {
      GameObject* pivot = Child(driven->name().c_str(), superSet, driven->transform().localPosition());
      Draw(Child("Tyre", pivot), superTyre, M(kTrimMaterial));
      pivot->AddComponent<FollowPose>()->source = &driven->transform();
    }
    // The car starts in the standard look, with both super parts hidden.
    superSet->SetActive(false);
    superBody->SetActive(false);

    auto* super = model_->AddComponent<GepardoSuper>();
    super->standardBody = standardBody;
    super->superBody = superBody;
    super->standardWheels = standardSet;
    super->superWheels = superSet;
  }

  // --- lights ---

  void Lights() {
    const float e = L_ * 0.5f, b = belt_;
    MeshBuilder brake;
    if (Is(Body::Ufo)) {
      brake.Box(Vec3(0, clear_ + 0.05f, 0), Vec3(L_ * 0.5f, 0.04f, L_ * 0.5f), pal::kBrakeRed);
    } else {
      // On ordinary bodies this is the height of the tail lamps in BuildGlow. The brake lights are
      // a bit larger and stand 0.008 further out, so they cover the lamps when switched on.
      const float y = Is(Body::Coffin) || Is(Body::Mailbox) || Is(Body::Sleigh) || Is(Body::Sausage) ? clear_ + 0.14f : b - 0.1f;
      for (float s : {-1.0f, 1.0f})
        brake.Box(Vec3(s * bodyW_ * 0.36f, y, -e - 0.02f), Vec3(0.19f, 0.1f, 0.03f), pal::kBrakeRed);
    }
    brakeLights_ = Child("BrakeLights", bodyMotion_);
    Draw(brakeLights_, brake.Build("brake lights"), M(kBrakeLightMaterial));
    brakeLights_->SetActive(false);

    // The beam lies just above the road with its centre 1.65 ahead of the nose, and hangs from the
    // body's motion node, so it moves with the body.
    headlights_ = Child("Headlights", bodyMotion_, Vec3(0, 0.03f, e + 1.65f));
    Draw(headlights_, cars::Meshes().beam, M(kHeadlightMaterial))->receiveFog = false;
    headlights_->SetActive(false);
  }

  // --- powerup indicators and shadows ---

  void Indicators() {
    const SharedMeshes& m = cars::Meshes();
    shield_ = Child("Shield", model_, Vec3(0, H_ * 0.45f, 0));
    GameObject* bubble = Child("Bubble", shield_);
    // The scale is on the child, so the shield object that CarObject gets keeps its own scale
    // free.
    bubble->transform().SetLocalScale(Vec3(W_ * 0.85f, H_ * 0.75f, L_ * 0.62f));
    Draw(bubble, m.shield, M(kShieldMaterial));
    shield_->SetActive(false);
    shieldLight_ = Child("ShieldLight", model_, Vec3(0, 0.05f, 0));
    shieldLight_->transform().SetLocalScale(Vec3(W_ * 0.85f, 1, L_ * 0.62f));
    Draw(shieldLight_, m.shieldRing, M(kGlowMaterial));
    shieldLight_->SetActive(false);

    // The height over which the floating signs hover, 0.3 more when a police bar, lamps or luggage
    // are in the way. A sedan with its roof at 0.95 has the magnet at 1.4, or at 1.7 with a police
    // bar.
    const float top = (cabinPoly_.empty() ? belt_ : H_) + (Has(kPoliceBar) || Has(kLamps) || Has(kLuggage) ? 0.3f : 0.0f);
    magnet_ = Child("Magnet", model_, Vec3(0, top + 0.45f, 0));
    Draw(magnet_, m.magnet, M(kTrimMaterial));
    magnet_->SetActive(false);
    lesson_ = Child("Lesson", model_, Vec3(0, top + 0.55f, 0));
    lesson_->transform().SetLocalScale(Vec3(0.15f));
    Draw(lesson_, m.lesson, M(kTrimMaterial));
    lesson_->SetActive(false);
    donut_ = Child("Donut", model_, Vec3(0, top + 0.08f, -L_ * 0.15f));
    Draw(donut_, m.donut, M(kTrimMaterial));
    donut_->SetActive(false);

    // Two flat shadows at the same height, just above the road: the riding one starts visible, the
    // crash one is larger and starts hidden.
    shadowRide_ = Child("ShadowRide", model_, Vec3(0, 0.015f, 0));
    shadowRide_->transform().SetLocalScale(Vec3(W_ * 1.3f, 1, L_ * 1.15f));
    Draw(shadowRide_, m.shadow, M(kShadowMaterial));
    shadowCrash_ = Child("ShadowCrash", model_, Vec3(0, 0.015f, 0));
    shadowCrash_->transform().SetLocalScale(Vec3(W_ * 1.7f, 1, L_ * 1.35f));
    Draw(shadowCrash_, m.crashShadow, M(kShadowMaterial));
    shadowCrash_->SetActive(false);
  }

  // --- effects ---

  ParticleSystem* Particles(GameObject* o, const char* material) {
    auto* ps = o->AddComponent<ParticleSystem>();
    o->AddComponent<WorldMeshRenderer>()->SetSharedMaterial(render_assets::LoadMaterial(material));
    return ps;
  }

  ParticleSystem* Smoke(const char* name, const Vec3& at, const Color& color, float rate, float size) {
    GameObject* o = Child(name, bodyMotion_, at);
    o->transform().SetLocalEulerAngles(Vec3(-90, 0, 0));  // emit upwards
    ParticleSystem* ps = Particles(o, kSmokeMaterial);
    ps->main.startLifetime = MinMax(0.8f, 1.3f);
    ps->main.startSpeed = MinMax(0.6f, 1.2f);
    ps->main.startSize = MinMax(size * 0.7f, size);
    ps->main.startColor = color;
    // Particles live in world space, so the smoke stays behind while the car drives on.
    ps->main.simulationSpace = ParticleSystem::SimulationSpace::World;
    // Enough for the highest rate used here: 22 a second for at most 1.3 seconds makes about 29 at
    // once.
    ps->main.maxParticles = 40;
    ps->emission.rateOverTime = rate;
    ps->shape.angle = 15;
    ps->shape.radius = 0.1f;
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = AnimationCurve::Linear(0, 0.6f, 1, 1.6f);
    ps->colorOverLifetime.enabled = true;
    // The colour stays white, which keeps the start colour, while the alpha falls to 0 over the
    // particle's life.
    ps->colorOverLifetime.color = Gradient({{Vec3(1), 0}}, {{1, 0}, {0, 1}});
    o->SetActive(false);
    return ps;
  }

  ParticleSystem* Burst(const char* name, GameObject* parent, const Vec3& at, const Color& color, int count,
                        float speed, float gravity, const char* material, bool looping = false) {
    // Unlike Smoke, the object is left active, so a caller that wants it to wait for an event has
    // to switch it off, as Effects and Explosion do.
    GameObject* o = Child(name, parent, at);
    o->transform().SetLocalEulerAngles(Vec3(-90, 0, 0));
    ParticleSystem* ps = Particles(o, material);
    ps->main.duration = 1;
    ps->main.looping = looping;
    ps->main.startLifetime = MinMax(0.5f, 1.0f);
    ps->main.startSpeed = MinMax(speed * 0.5f, speed);
    ps->main.startSize = MinMax(0.08f, 0.16f);
    ps->main.startColor = color;
    ps->main.gravityModifier = gravity;
    ps->main.simulationSpace = ParticleSystem::SimulationSpace::World;
    // The floor of 24 matters for a count of 0, which would otherwise leave no room for particles.
    ps->main.maxParticles = std::max(count, 24);
    ps->emission.rateOverTime = 0;
    // With a count of 0 the system emits nothing by itself, as its rate is 0 too; particles then
    // have to be requested from outside. The money and rock effects are made this way.
    if (count > 0) ps->emission.bursts = {{0, count}};
    ps->shape.type = ParticleSystem::ShapeType::Cone;
    ps->shape.angle = 50;
    ps->shape.radius = 0.2f;
    return ps;
  }

  ParticleSystem* Dust(const char* name, float x, float z, const char* sharedMaterial, float size) {
    // Hangs from the model node, not the swaying body, and starts 0.6 radii behind the axle, near
    // where the tyre leaves the road.
    GameObject* o = Child(name, model_, Vec3(x, 0.08f, z - r_ * 0.6f));
    o->transform().SetLocalEulerAngles(Vec3(-30, 180, 0));  // up and back
    auto* ps = o->AddComponent<ParticleSystem>();
    o->AddComponent<WorldMeshRenderer>()->SetSharedMaterial(render_assets::LoadMaterial(sharedMaterial));
    ps->main.startLifetime = MinMax(0.5f, 0.9f);
    ps->main.startSpeed = MinMax(0.8f, 1.6f);
    ps->main.startSize = MinMax(size * 0.6f, size);
    ps->main.simulationSpace = ParticleSystem::SimulationSpace::World;
    ps->main.maxParticles = 60;
    // No dust until the rate is raised from outside; CarObject receives the emitters in Wire.
    ps->emission.rateOverTime = 0;
    ps->shape.angle = 20;
    ps->shape.radius = 0.08f;
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = AnimationCurve::Linear(0, 0.5f, 1, 2.0f);
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color = Gradient({{Vec3(1), 0}}, {{0.8f, 0}, {0, 1}});
    return ps;
  }

  // The crash explosion: a fireball that flashes white-yellow, burns orange and dies dark red,
  // with a plume of black smoke rising out of it. Both go with the explosion's object.
  void Explosion() {
    // Burst supplies a spray of sparks, and the lines below turn it into a fireball: larger
    // particles with shorter lives, thrown in all directions from a sphere. The negative gravity
    // makes them rise.
    explosion_ = Burst("Explosion", model_, Vec3(0, H_ * 0.45f, L_ * 0.3f), colors::kWhite, 28, 2.6f, -0.25f,
                       kSparkMaterial);
    explosion_->main.startLifetime = MinMax(0.35f, 0.75f);
    explosion_->main.startSize = MinMax(0.7f, 1.4f);
    explosion_->shape.type = ParticleSystem::ShapeType::Sphere;
    explosion_->shape.radius = 0.35f;
    explosion_->sizeOverLifetime.enabled = true;
    explosion_->sizeOverLifetime.size = AnimationCurve::Linear(0, 0.6f, 1, 1.8f);
    explosion_->colorOverLifetime.enabled = true;
    explosion_->colorOverLifetime.color =
        Gradient({{Vec3(1.0f, 0.93f, 0.6f), 0}, {Vec3(1.0f, 0.55f, 0.12f), 0.35f}, {Vec3(0.55f, 0.12f, 0.04f), 1}},
                 {{1, 0}, {0.9f, 0.4f}, {0, 1}});

    ParticleSystem* smoke = Burst("ExplosionSmoke", explosion_->gameObject(), Vec3(0), Color(0.13f, 0.12f, 0.11f, 0.85f),
                                  10, 1.4f, -0.3f, kSmokeMaterial);
    smoke->gameObject()->transform().SetLocalEulerAngles(Vec3(0));  // the parent already emits upwards
    smoke->main.duration = 1.6f;
    smoke->main.startLifetime = MinMax(1.4f, 2.4f);
    smoke->main.startSize = MinMax(0.9f, 1.5f);
    // Ten particles at once and 14 a second for 1.6 seconds come to about 32, so the limit is not
    // reached.
    smoke->main.maxParticles = 48;
    smoke->emission.rateOverTime = 14;
    smoke->shape.angle = 20;
    smoke->shape.radius = 0.3f;
    smoke->sizeOverLifetime.enabled = true;
    smoke->sizeOverLifetime.size = AnimationCurve::Linear(0, 0.7f, 1, 2.6f);
    smoke->colorOverLifetime.enabled = true;
    // The alpha starts at 0 and is full at 15 percent of a particle's life, so the fire is seen
    // before the smoke covers it.
    smoke->colorOverLifetime.color = Gradient({{Vec3(1), 0}}, {{0, 0}, {1, 0.15f}, {0.7f, 0.6f}, {0, 1}});
    explosion_->gameObject()->SetActive(false);
  }

  void Effects() {
    const float e = L_ * 0.5f, b = belt_;
    // The three engine effects share this point, half a unit behind the nose and a little above
    // the belt. The limit keeps it from falling behind the middle on a very short car.
    const Vec3 bonnet(0, b + 0.08f, std::max(e - 0.5f, 0.0f));
    engineHit_ = Smoke("EngineHitFX", bonnet, Color(0.55f, 0.55f, 0.56f, 0.7f), 10, 0.35f);
    engineCrash_ = Smoke("EngineCrashFX", bonnet, Color(0.12f, 0.12f, 0.12f, 0.85f), 22, 0.55f);
    steam_ = Smoke("SteamVFX", bonnet, Color(0.95f, 0.95f, 0.97f, 0.6f), 16, 0.45f);
    hit_ = Burst("HitVFX", model_, Vec3(0, H_ * 0.5f, e), Color(1, 0.85f, 0.3f, 1), 18, 5, 0.6f, kSparkMaterial)
               ->gameObject();
    hit_->SetActive(false);
    money_ = Burst("MoneyVFX", model_, Vec3(0, H_, 0), pal::kGold, 0, 4, 1.2f, kSparkMaterial, true);
    rock_ = Burst("VFX Break", model_, Vec3(0, 0.4f, e), Color(0.45f, 0.42f, 0.4f, 1), 0, 4, 1.5f, kSmokeMaterial, true);
    Explosion();

    // Tyre trails, dust and the skid lines behind the rear wheels.
    for (int side = 0; side < 2; ++side) {
      // Side 0 is the left and 1 the right, in line with the rear wheels.
      const float x = side ? trackX_ : -trackX_;
      GameObject* t = Child(side ? "TrailR" : "TrailL", model_, Vec3(x, 0.02f, rearZ_));
      auto* trail = t->AddComponent<TrailRenderer>(96);
      trail->time = 1.2f;
      trail->startWidth = tyreW_ * 0.9f;
      trail->endWidth = tyreW_ * 0.6f;
      trail->minVertexDistance = 0.25f;
      // Both ends start with an alpha of 0, so the trail is there but cannot be seen until its
      // colours are changed.
      trail->startColor = Color(0.1f, 0.1f, 0.1f, 0);
      trail->endColor = Color(0.1f, 0.1f, 0.1f, 0);
      t->AddComponent<WorldMeshRenderer>()->SetSharedMaterial(M(kTrailMaterial));
      trails_.push_back(trail);

      GameObject* skid = Child(side ? "SkidR" : "SkidL", model_, Vec3(x, 0.02f, rearZ_));
      skid->AddComponent<LineRenderer>()->startWidth = tyreW_;
      skid->AddComponent<SkidController>();
    }
    // Picked by position in the shared list, so reordering that list changes which material the
    // dust takes.
    const char* dirtMaterial = enviro::kSharedMaterials[9];
    const char* asphaltMaterial = enviro::kSharedMaterials[10];
    // Left, right, then a larger pair at the same two places. Wire passes them on in this order,
    // and the asphalt set below is laid out alike.
    dirts_ = {Dust("DirtL", -trackX_, rearZ_, dirtMaterial, 0.35f), Dust("DirtR", trackX_, rearZ_, dirtMaterial, 0.35f),
              Dust("DirtL2", -trackX_, rearZ_, dirtMaterial, 0.6f), Dust("DirtR2", trackX_, rearZ_, dirtMaterial, 0.6f)};
    dirtsA_ = {Dust("AsphaltL", -trackX_, rearZ_, asphaltMaterial, 0.3f),
               Dust("AsphaltR", trackX_, rearZ_, asphaltMaterial, 0.3f),
               Dust("AsphaltL2", -trackX_, rearZ_, asphaltMaterial, 0.5f),
               Dust("AsphaltR2", trackX_, rearZ_, asphaltMaterial, 0.5f)};

    // Exhaust puffs, out of step with each other.
    exhaust_ = Child("Exhaust", bodyMotion_, Vec3(bodyW_ * 0.28f, clear_ + 0.06f, -e - 0.2f));
    auto* ex = exhaust_->AddComponent<Exhaust>();
    for (int i = 0; i < 4; ++i) {
      // The first two puffs are the normal pair, the last two the broken pair, which is tinted
      // grey and starts hidden. The second puff of each pair is set a little aside and further
      // back.
      const bool broken = i >= 2;
      GameObject* puff = Child(broken ? "PuffBroken" : "Puff", exhaust_, Vec3(0.04f * static_cast<float>(i % 2), 0.05f, -0.12f * static_cast<float>(i % 2)));
      auto* r = Draw(puff, cars::Meshes().puff, M(kPuffMaterial));
      // The tint goes on a copy, so the loaded material keeps its colour for the normal puffs.
      if (broken) r->SetSharedMaterial(std::make_shared<Material>(*M(kPuffMaterial)));
      if (broken) r->sharedMaterial()->SetColor(Color(0.3f, 0.3f, 0.3f, 1));
      auto* sheet = puff->AddComponent<ExhaustParticle>();
      sheet->fps = 20;
      (broken ? ex->partsBroken : ex->parts).push_back(puff);
      if (broken) puff->SetActive(false);
    }
  }

  // --- drift displays ---

  GameObject* Display(const char* name, float x) {
    GameObject* ui = Child(name, model_, Vec3(x, H_ + 0.35f, -L_ * 0.1f));
    GameObject* text = Child("Text", ui);
    // Text and bar are sized in text units and scaled down to the world: a size of 125 becomes 0.5
    // and the bar's width of 80 becomes 0.32.
    text->transform().SetLocalScale(Vec3(kWorldTextUnit));
    auto* label = text->AddComponent<ui::WorldText>();
    label->SetText("x1");
    label->SetSize(125);
    label->SetBold(true);
    GameObject* bar = Child("BarBG", ui, Vec3(0, -0.35f, 0));
    bar->transform().SetLocalScale(Vec3(kWorldTextUnit));
    bar->AddComponent<ui::RectTransform>()->SetSizeDelta(Vec2(80, 0));
    ui->AddComponent<Animator>(DriftDisplayController());
    // A scale of 0 hides the display while its object stays active and its animator can run.
    ui->transform().SetLocalScale(Vec3(0));
    return ui;
  }

  void Displays() {
    // Keeps the displays 0.7 outside the car, and treats narrow cars as 1.0 wide. For a width of
    // 1.15 they stand at 1.275 on either side.
    const float x = std::max(W_, 1.0f) * 0.5f + 0.7f;
    driftL_ = Display("DriftLeft", -x);
    driftR_ = Display("DriftRight", x);
  }

  // --- parts that move by themselves ---

  void AddOnObjects() {
    const float L = L_, b = belt_, e = L * 0.5f;
    // The same roof height and centre as in AddOnDetails, but for the intact car.
    const float roof = cabinPoly_.empty() ? b : H_;
    const float roofZ = cabinPoly_.empty() ? 0 : (cabZr_ + rakeR_ + cabZf_ - rakeF_) * 0.5f;
    const SharedMeshes& m = cars::Meshes();
    if (Has(kAntenna)) {
      GameObject* aerial = Child("Antenna", bodyMotion_, Vec3(-bodyW_ * 0.42f, b, -e + 0.25f));
      Draw(aerial, m.antenna, M(kTrimMaterial));
      auto* wobble = aerial->AddComponent<AntenaWobble>();
      wobble->antena = &aerial->transform();
      wobble->minMove = Vec3(-14, 0, -4);
      wobble->maxMove = Vec3(10, 0, 4);
      wobble->speed = 1.6f;
    }
    if (Has(kMudflaps)) {
      auto* guards = model_->AddComponent<Mudguards>();
      const char* names[4] = {"MudflapLF", "MudflapRF", "MudflapLR", "MudflapRR"};
      for (int i = 0; i < 4; ++i) {
        const float x = (i % 2 ? 1.0f : -1.0f) * trackX_;
        // Behind the wheel by 1.15 radii, so the flap clears the tyre. The order of the four
        // matches that of the wheels.
        const float z = (i < 2 ? frontZ_ : rearZ_) - r_ * 1.15f;
        GameObject* flap = Child(names[i], model_, Vec3(x, r_ * 1.1f, z));
        Draw(flap, m.flap, M(kTrimMaterial));
        guards->mudgs[static_cast<size_t>(i)] = &flap->transform();
      }
    }
    if (Has(kFlag)) {
      GameObject* pennant = Child("Pennant", bodyMotion_, Vec3(-bodyW_ * 0.45f, b + 0.6f, e - 0.2f));
      Draw(pennant, m.pennant, M(kTrimMaterial));
      auto* rock = pennant->AddComponent<SinRotator>();
      rock->minMove = Vec3(0, -18, 0);
      rock->maxMove = Vec3(0, 18, 0);
      rock->speed = 4;
    }
    if (Has(kTrailer)) {
      // Hitched behind: it follows the car's turns a little late.
      GameObject* trailer = Child("Trailer", model_, Vec3(0, 0, -e - 0.15f));
      MeshBuilder mb;
      const float tl = 1.3f, tw = W_ * 0.9f;
      // The object's origin is the hitch, 0.15 behind the car, and the box starts 0.2 further
      // back. Turning the object therefore swings the trailer around the hitch and not around its
      // own middle.
      mb.Box(Vec3(0, 0.55f, -0.2f - tl * 0.5f), Vec3(tw, 0.7f, tl), pal::kWhite);
      mb.Box(Vec3(0, 0.92f, -0.2f - tl * 0.5f), Vec3(tw * 0.95f, 0.06f, tl * 0.95f), pal::kGrey);
      mb.Box(Vec3(tw * 0.5f + 0.005f, 0.62f, -0.2f - tl * 0.4f), Vec3(0.01f, 0.22f, 0.4f), pal::kGlass);
      mb.Box(Vec3(0, 0.3f, -0.1f), Vec3(0.06f, 0.06f, 0.3f), pal::kDark);
      for (float s : {-1.0f, 1.0f}) CylinderX(mb, Vec3(s * tw * 0.5f, 0.18f, -0.2f - tl * 0.5f), 0.18f, 0.12f, 10, pal::kTyre);
      Draw(trailer, mb.Build("trailer"), M(kTrimMaterial));
      // The model it is attached to is also the one whose turns it follows.
      trailer->AddComponent<SmoothRotation>()->parentTransform = &model_->transform();
    }
    if (Has(kBattery)) {
      GameObject* gauge = Child("Battery", bodyMotion_, Vec3(0, roof + 0.02f, roofZ));
      MeshBuilder frame;
      frame.Box(Vec3(0, 0.12f, 0), Vec3(0.32f, 0.24f, 0.06f), pal::kDark);
      Draw(gauge, frame.Build("battery frame"), M(kTrimMaterial));
      GameObject* level = Child("BatteryLife", gauge, Vec3(0, 0.02f, 0.035f));
      MeshBuilder fill;
      // The bar's mesh starts at y = 0 of its object, so a scale in y shrinks it towards its foot
      // and not towards its middle.
      fill.Box(Vec3(0, 0.1f, 0), Vec3(0.26f, 0.2f, 0.01f), Color(0.3f, 1.0f, 0.35f, 1));
      Draw(level, fill.Build("battery level"), M(kGlowMaterial));
      auto* vis = gauge->AddComponent<CarBatteryVis>();
      vis->batteryLife = &level->transform();
    }
    if (cool() && row_.cool == CoolKit::Neon) {
      GameObject* glowUnder = Child("Underglow", model_, Vec3(0, 0.02f, 0));
      glowUnder->transform().SetLocalScale(Vec3(W_ * 1.1f, 1, L_ * 0.95f));
      // A flat sheet a little wider than the car, just above the road. It hangs from the model
      // node and so does not lean with the body.
      auto* r = Draw(glowUnder, m.underglow, M(kSparkMaterial));
      r->receiveFog = false;
    }
  }

  // --- the car model component ---

  void Wire() {
    // Hands the finished parts to CarObject. It reads pointers and components set up in the
    // earlier steps, several of them without a check, so it has to stay the last call in Build.
    CarObject& c = *car_;
    c.carBodyMesh = &body_->transform();
    c.carBodyMeshBox = &bodyBox_->transform();
    c.wheelLeftFront = &wheels_[0]->transform();
    c.wheelRightFront = &wheels_[1]->transform();
    c.wheelLeftRear = &wheels_[2]->transform();
    c.wheelRightRear = &wheels_[3]->transform();
    c.wheelVisMulti = Is(Body::ThreeWheel) ? 1.2f : Is(Body::Monster) ? 0.8f : 1.0f;
    c.carShield = shield_;
    c.carShieldLight = shieldLight_;
    c.carLight = brakeLights_;
    c.carHeadlight = headlights_;
    c.exhaust = exhaust_->GetComponent<Exhaust>();
    c.engineCrashFX = engineCrash_->gameObject();
    c.engineHitFX = engineHit_->gameObject();
    c.hitVFX = hit_;
    c.shadowRide = shadowRide_;
    c.shadowCrash = shadowCrash_;
    c.moneyVFX = money_;
    c.rockVFX = rock_;
    c.donutVFX = donut_;
    c.steamVFX = steam_->gameObject();
    // Empty marker nodes, 0.1 inside the nose and the tail and 0.5 above the road.
    c.frontCollision = &Child("FrontCollision", model_, Vec3(0, 0.5f, L_ * 0.5f - 0.1f))->transform();
    c.backCollision = &Child("BackCollision", model_, Vec3(0, 0.5f, -L_ * 0.5f + 0.1f))->transform();
    // The three animators come from three different nodes: the wheels' from the model node, the
    // other two from the lean and motion nodes that WheelsAndMotion filled.
    c.wheelsAnimator = model_->GetComponent<Animator>();
    c.bodyAnimator = bodyLean_->GetComponent<Animator>();
    c.otherBodyAnimator = bodyMotion_->GetComponent<Animator>();
    c.carFollower = &Child("CarFollower", model_, Vec3(0, 0.55f, 0))->transform();
    c.carFollowerClose = &Child("CarFollowerClose", model_, Vec3(0, 0.6f, L_ * 0.15f))->transform();
    for (TrailRenderer* t : trails_) c.trails.push_back(t);
    for (ParticleSystem* p : dirts_) c.dirts.push_back(p);
    for (ParticleSystem* p : dirtsA_) c.dirtsA.push_back(p);
    c.explosion = explosion_;
    // Display puts the animator on the outer object, which is the one that starts with a scale of
    // 0.
    c.driftUIL = driftL_->GetComponent<Animator>();
    c.driftUIR = driftR_->GetComponent<Animator>();
    c.lessonObj = lesson_;
    c.magnetObj = magnet_;
    // Bodies without rolling wheels make no skid sound and skip the wheels' part of the wreck
    // animation.
    c.noSkidSound = !Wheeled();
    c.animWheelKill = Wheeled();
    if (Is(Body::Truck) || Is(Body::Monster)) c.frontHit = 0.8f;
  }

  GameObject& root_;
  // A reference, not a copy: the entry points below use the Builder as a temporary, so the row has
  // to live only for the length of that call.
  const CarRow& row_;
  Variant variant_;
  // Filled by Dimensions, in the units of the model and with heights measured from the road.
  float L_ = 0, W_ = 0, H_ = 0, belt_ = 0, r_ = 0, clear_ = 0, tyreW_ = 0;
  float frontZ_ = 0, rearZ_ = 0, trackX_ = 0, frontTrackX_ = 0, bodyW_ = 0;
  Cabin cabin_ = Cabin::Notch;
  bool noCabin_ = false;
  float cabZr_ = 0, cabZf_ = 0, rakeF_ = 0, rakeR_ = 0, cabinW_ = 0;
  // The closed cabin's side outline as (z, y) points, or empty if there is none. BuildBody and
  // BuildDetails squash copies of it for a wreck and never change it.
  std::vector<Vec2> cabinPoly_;
  GameObject *model_ = nullptr, *bodyBox_ = nullptr, *bodyLean_ = nullptr, *bodyMotion_ = nullptr;
  GameObject *body_ = nullptr, *details_ = nullptr, *glow_ = nullptr;
  GameObject* wheels_[4] = {};
  GameObject *brakeLights_ = nullptr, *headlights_ = nullptr;
  GameObject *shield_ = nullptr, *shieldLight_ = nullptr, *magnet_ = nullptr, *lesson_ = nullptr, *donut_ = nullptr;
  GameObject *shadowRide_ = nullptr, *shadowCrash_ = nullptr, *hit_ = nullptr, *exhaust_ = nullptr;
  GameObject *driftL_ = nullptr, *driftR_ = nullptr;
  ParticleSystem *engineHit_ = nullptr, *engineCrash_ = nullptr, *steam_ = nullptr, *money_ = nullptr,
                 *rock_ = nullptr, *explosion_ = nullptr;
  // Gathered by Effects and copied into CarObject by Wire in the same order.
  std::vector<TrailRenderer*> trails_;
  std::vector<ParticleSystem*> dirts_, dirtsA_;
  CarObject* car_ = nullptr;
};

}  // namespace

// An asset named "Van" gives "Cars/Van" and, for the cool look, "Cars/Van Cool". The special look
// adds its own suffix in place of " Cool", not after it.
std::string ModelPath(const CarRow& row, Variant variant) {
  std::string path = "Cars/";
  path += row.assetName;
  if (variant == Variant::Cool) path += " Cool";
  if (variant == Variant::SpecialCool) path += kSpecialCoolSuffix;
  return path;
}

void BuildCarModel(GameObject& root, const CarRow& row, Variant variant) {
  Builder(root, row, variant).Build();
}

// The caller owns the paint and can pass the same one to several models, which then change colour
// together.
void BuildMenuCarModel(GameObject& root, const CarRow& row, Variant variant, const std::shared_ptr<Material>& paint) {
  Builder(root, row, variant).BuildMenu(paint);
}

// A wreck takes the plain variant, so it has neither the larger wheels nor the lifted body of the
// cool looks.
void BuildWreckedCarModel(GameObject& root, const CarRow& row, const std::shared_ptr<Material>& paint) {
  Builder(root, row, Variant::Plain).BuildWreck(paint);
}

}  // namespace content::cars
