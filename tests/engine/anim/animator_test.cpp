/*
 * Runs an Animator frame by frame on a small car model and checks its state, clip time, parameters
 * and the pose of the children after a counted number of frames. CarController builds the state
 * graph, Make puts an Animator with it on a new object tree, and the tests set parameters, call
 * Step and read back. The numbers rest on 60 frames to a second, so Step(15) is 0.25 s. A frame
 * that takes a transition on a condition leaves the new state at time 0, while the entry state
 * already advances in its first frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/material_hooks.h"
#include "engine/core/log.h"
#include "support/headless.h"

using namespace engine;

namespace {
// A car-like model: a body and a wheel under the animator's object.
struct Model {
  GameObject* root;
  GameObject* body;
  GameObject* wheel;
  GameObject* light;
  Animator* animator;
};

// Idle comes first and is the entry state. Speed moves between Idle and Drive, Jump and Bump leave
// by themselves when their clip ends, and Crash can be reached from anywhere but is left only when
// its int goes back to 0. The tests count frames against the clip lengths set here, so changing a
// length or a threshold changes what they should expect.
std::shared_ptr<AnimatorController> CarController() {
  auto c = std::make_shared<AnimatorController>("car");
  c->AddParameter("speed", AnimatorParameterType::Float);
  c->AddParameter("jump", AnimatorParameterType::Bool);
  c->AddParameter("crash", AnimatorParameterType::Int);
  c->AddParameter("hit", AnimatorParameterType::Trigger);
  // The one parameter given a default of its own. A reset that merely zeroed the values would give
  // 0 here instead of 0.5, so the switching-off test can tell the two apart.
  c->AddParameter("slide", AnimatorParameterType::Float, 0.5f);

  auto idle = std::make_shared<AnimationClip>("idle", 1.0f, true);
  // A single key holds the body at height 0, while Make places it at 0.5. The difference shows
  // whether a clip or the resting pose is in force.
  idle->Position("Body", {{0, {0, 0, 0}}});
  auto drive = std::make_shared<AnimationClip>("drive", 1.0f, true);
  drive->Rotation("Wheel", {{0, {0, 0, 0}}, {1, {360, 0, 0}}});
  auto jump = std::make_shared<AnimationClip>("jump", 0.5f, false);
  jump->Position("Body", {{0, {0, 0, 0}}, {0.25f, {0, 1, 0}}, {0.5f, {0, 0, 0}}});
  auto crash = std::make_shared<AnimationClip>("crash", 1.0f, false);
  // Two tracks of different kinds on different children: the body sinks over the second and the
  // light is hidden from the first key on. Both have to be undone when the state is given up.
  crash->Position("Body", {{0, {0, 0, 0}}, {1, {0, -0.12f, 0}}}).Visible("Light", {{0, false}});
  auto bump = std::make_shared<AnimationClip>("bump", 0.2f, false);
  bump->Scale("Body", {{0, {1, 1, 1}}, {0.1f, {1.2f, 1.2f, 1.2f}}, {0.2f, {1, 1, 1}}});

  int sIdle = c->AddState("Idle", idle);
  int sDrive = c->AddState("Drive", drive);
  // Drive runs at a rate taken from the parameter that also lets it start, so a speed of 0.5 both
  // keeps the state and halves its pace.
  c->SetSpeedParameter(sDrive, "speed");
  int sJump = c->AddState("Jump", jump);
  int sCrash = c->AddState("Crash", crash);
  int sBump = c->AddState("Bump", bump);
  c->AddTransition(sIdle, sDrive).When(*c, "speed", ConditionMode::Greater, 0.1f);
  c->AddTransition(sDrive, sIdle).When(*c, "speed", ConditionMode::Less, 0.1f);
  c->AddTransition(sDrive, sJump).When(*c, "jump", ConditionMode::If);
  // Exit time is a share of the clip, not seconds: 1.0 on the 0.5 s jump means 30 frames.
  c->AddTransition(sJump, sDrive).ExitTime(1.0f);
  // The condition stays true while Crash itself is playing, so the state must not be entered again
  // from itself, or its clip would never get past the start.
  c->AddTransition(AnimatorController::kAnyState, sCrash).When(*c, "crash", ConditionMode::Equals, 1);
  c->AddTransition(sCrash, sIdle).When(*c, "crash", ConditionMode::Equals, 0);
  c->AddTransition(sIdle, sBump).When(*c, "hit", ConditionMode::If);
  c->AddTransition(sBump, sIdle).ExitTime(1.0f);
  return c;
}

class AnimatorTest : public testing_support::HeadlessTest {
 protected:
  // The default argument is evaluated at each call, so models made without an argument do not
  // share a controller.
  Model Make(std::shared_ptr<const AnimatorController> controller = CarController()) {
    Model m;
    m.root = GameObject::Create("Car");
    m.body = GameObject::Create("Body", &m.root->transform());
    m.wheel = GameObject::Create("Wheel", &m.root->transform());
    m.light = GameObject::Create("Light", &m.root->transform());
    // Has to come before the Animator is added, so that 0.5 is the resting height it finds and
    // later puts back.
    m.body->transform().SetLocalPosition({0, 0.5f, 0});
    // Added last because the Animator looks up the children its clips name as it is added: a child
    // that is missing at this point is warned about before Make returns.
    m.animator = m.root->AddComponent<Animator>(std::move(controller));
    return m;
  }
};
}  // namespace

// Each row: parameter changes, then frames, then the state the animator should be in.
TEST_F(AnimatorTest, TransitionsFollowTheirConditions) {
  using Setter = std::function<void(Animator&)>;
  struct Row {
    const char* what;
    Setter set;
    int frames;
    const char* state;
  };
  // The rows are one continuous run on one model, not separate cases: each starts from the state,
  // time and parameters the row before left. Adding, removing or reordering a row shifts the ones
  // after it. The jump shows the counting: entered at time 0, it is at 0.33 s after 20 frames, and
  // 12 more carry it past its end at 0.5 s. One frame takes one transition, which is why leaving
  // Crash shows Idle first and Drive a frame later, though speed was up all along.
  const std::vector<Row> rows = {
      {"starts at the entry state", [](Animator&) {}, 1, "Idle"},
      {"a float below the threshold keeps it", [](Animator& a) { a.SetFloat("speed", 0.05f); }, 1, "Idle"},
      {"a float above moves on", [](Animator& a) { a.SetFloat("speed", 1.0f); }, 1, "Drive"},
      {"a bool takes the jump", [](Animator& a) { a.SetBool("jump", true); }, 1, "Jump"},
      {"the jump waits for its end", [](Animator& a) { a.SetBool("jump", false); }, 20, "Jump"},
      {"and then drives on", [](Animator&) {}, 12, "Drive"},
      {"an int matching from any state", [](Animator& a) { a.SetInteger("crash", 1); }, 1, "Crash"},
      {"any-state does not restart itself", [](Animator&) {}, 30, "Crash"},
      {"the int back to 0 leaves", [](Animator& a) { a.SetInteger("crash", 0); }, 1, "Idle"},
      {"(speed is still up)", [](Animator&) {}, 1, "Drive"},
      {"slowing down returns", [](Animator& a) { a.SetFloat("speed", 0); }, 1, "Idle"},
      {"a trigger fires once", [](Animator& a) { a.SetTrigger("hit"); }, 1, "Bump"},
      {"and is used up", [](Animator&) {}, 14, "Idle"},
  };
  Model m = Make();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    r.set(*m.animator);
    Step(r.frames);
    EXPECT_EQ(m.animator->currentStateName(), r.state);
  }
  // GetBool reads a trigger too. It was cleared by the transition into Bump, otherwise Idle would
  // have gone straight back there when the 12-frame bump ended.
  EXPECT_FALSE(m.animator->GetBool("hit"));
}

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionUsesIt) {
  Model m = Make();
  m.animator->SetFloat("speed", 1);
  Step();
  m.animator->SetTrigger("hit");  // Drive has no transition on it
  // Frames in which no transition asks for the trigger leave it set, however many go by.
  Step(5);
  EXPECT_TRUE(m.animator->GetBool("hit"));
  m.animator->SetFloat("speed", 0);
  Step();  // back to Idle
  // Needs a frame of its own, since the one before was spent on the transition from Drive to Idle.
  Step();  // and the waiting trigger takes Bump
  EXPECT_EQ(m.animator->currentStateName(), "Bump");
  EXPECT_FALSE(m.animator->GetBool("hit"));
  m.animator->SetTrigger("hit");
  m.animator->ResetTrigger("hit");
  // Bump ends after 12 frames. Had the reset not worked, Idle would have taken Bump again and
  // frame 20 would fall in the middle of that second run, so the count matters here.
  Step(20);
  EXPECT_EQ(m.animator->currentStateName(), "Idle");
}

// Switching the animator off, in any of these ways and from any state, puts back the entry
// state, the default parameters and the pose it found.
TEST_F(AnimatorTest, SwitchingOffResetsToTheEntryState) {
  struct Row {
    const char* how;
    std::function<void(Model&)> off, on;
  } rows[] = {
      {"object off and on", [](Model& m) { m.root->SetActive(false); }, [](Model& m) { m.root->SetActive(true); }},
      {"component off and on", [](Model& m) { m.animator->SetEnabled(false); },
       [](Model& m) { m.animator->SetEnabled(true); }},
      {"parent off and on",
       [](Model& m) {
         // The car is hung under a parent only now, so the Animator is switched off through the
         // hierarchy while its own object and component stay on.
         auto* parent = GameObject::Create("Parent");
         m.root->transform().SetParent(&parent->transform());
         parent->SetActive(false);
       },
       [](Model& m) { m.root->transform().parent()->gameObject()->SetActive(true); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.how);
    Model m = Make();
    m.animator->SetFloat("speed", 1);
    m.animator->SetFloat("slide", 0.9f);
    Step();
    m.animator->SetInteger("crash", 1);
    // The first of these frames takes the transition and the other 29 bring the clip to about 0.48
    // s, where the body is near -0.06.
    Step(30);  // half way into the crash: the body has sunk, the light is off
    ASSERT_EQ(m.animator->currentStateName(), "Crash");
    EXPECT_LT(m.body->transform().localPosition().y, 0.0f);
    EXPECT_FALSE(m.light->activeSelf());

    // There is no Step before the checks below: the reset has to be complete when the call
    // returns, not at the next frame.
    r.off(m);
    EXPECT_EQ(m.animator->currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(m.animator->time(), 0.0f);
    EXPECT_EQ(m.animator->GetInteger("crash"), 0);
    EXPECT_FLOAT_EQ(m.animator->GetFloat("speed"), 0.0f);
    // Back to the default from the controller, not to zero.
    EXPECT_FLOAT_EQ(m.animator->GetFloat("slide"), 0.5f);
    EXPECT_TRUE(m.light->activeSelf()) << "the light is shown again, as it was found";
    // The height Make gave the body, not the 0 that the Idle clip holds it at. With the Animator
    // off, no clip has a say in the pose.
    EXPECT_FLOAT_EQ(m.body->transform().localPosition().y, 0.5f);

    r.on(m);
    Step();
    EXPECT_EQ(m.animator->currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(m.body->transform().localPosition().y, 0.0f) << "the entry clip's pose";
    // Goes through the root because the last row put the car under a parent. In the other rows the
    // car is its own root.
    GameObject::Destroy(m.root->transform().root()->gameObject());
    Step();
  }
}

TEST_F(AnimatorTest, ClipsTweenTheNamedChildren) {
  Model m = Make();
  m.animator->SetFloat("speed", 1);
  Step();  // into Drive, at time 0
  Step(15);
  // 15 frames are a quarter of the 1 s clip, hence a quarter of the 360 degree turn.
  EXPECT_NEAR(m.animator->time(), 0.25f, 1e-4f);
  EXPECT_NEAR(m.wheel->transform().localEulerAngles().x, 90.0f, 0.05f);
  // The speed parameter multiplies the state's speed: half speed, half the turn.
  m.animator->SetFloat("speed", 0.5f);
  // 30 frames at half speed add 0.25 s to the 0.25 s already played, which makes 0.5 s and half a
  // turn.
  Step(30);
  EXPECT_NEAR(m.animator->time(), 0.5f, 1e-4f);
  // Compared as a rotation because Euler angles are ambiguous at a half turn: the same pose can be
  // read back as other angles.
  EXPECT_NEAR(Angle(m.wheel->transform().localRotation(), Euler(180, 0, 0)), 0.0f, 0.05f);
  // A looping clip wraps.
  m.animator->SetFloat("speed", 1);
  Step(42);  // 0.5 + 0.7 = 1.2
  // The 1.2 s wrap to 0.2 s into the loop, and 0.2 of 360 degrees is 72.
  EXPECT_NEAR(Angle(m.wheel->transform().localRotation(), Euler(72, 0, 0)), 0.0f, 0.1f);

  // Entering Jump puts back what Drive alone animated.
  m.animator->SetBool("jump", true);
  Step();
  // The Jump clip has no track for the wheel. If it were not put back, it would stay at the angle
  // Drive last gave it.
  EXPECT_NEAR(Angle(m.wheel->transform().localRotation(), IdentityQuat()), 0.0f, 1e-3f);
  Step(15);  // 0.25 s into the jump: the top
  // Keys are absolute local positions: the top is 1.0, not 1.0 above the resting 0.5.
  EXPECT_NEAR(m.body->transform().localPosition().y, 1.0f, 1e-3f);
}

TEST_F(AnimatorTest, ATimeParameterDrivesTheClipPosition) {
  auto c = std::make_shared<AnimatorController>("lean");
  c->AddParameter("slide", AnimatorParameterType::Float, 0.5f);
  auto lean = std::make_shared<AnimationClip>("lean", 1.0f);
  lean->Rotation("Body", {{0, {0, 0, -10}}, {1, {0, 0, 10}}});
  int s = c->AddState("Lean", lean);
  c->SetTimeParameter(s, "slide");
  Model m = Make(c);
  // Ten frames pass without moving the pose, because the clip is sampled at the parameter's value
  // and not by the clock. At 0.5 it lies midway between -10 and 10 degrees.
  Step(10);
  EXPECT_NEAR(Angle(m.body->transform().localRotation(), IdentityQuat()), 0.0f, 1e-3f) << "0.5 is upright";
  m.animator->SetFloat("slide", 1.0f);
  Step();
  // A value of 1 gives the last key and does not wrap round to the first, which would be -10
  // degrees.
  EXPECT_NEAR(Angle(m.body->transform().localRotation(), Euler(0, 0, 10)), 0.0f, 1e-3f);
}

TEST_F(AnimatorTest, PlayRestartsAStateFromItsStart) {
  Model m = Make();
  m.animator->SetFloat("speed", 1);
  Step(20);
  // Drive is already playing, and Play still sends it back to time 0. It takes effect at once,
  // without a frame in between.
  m.animator->Play("Drive");
  EXPECT_EQ(m.animator->currentStateName(), "Drive");
  EXPECT_FLOAT_EQ(m.animator->time(), 0.0f);
  // The second argument is a share of the clip: 0.5 of the 0.5 s jump is 0.25 s. A state can be
  // named by its hash as well as by its string.
  m.animator->Play(Animator::StringToHash("Jump"), 0.5f);
  EXPECT_FLOAT_EQ(m.animator->time(), 0.25f);
  int warnings = Log::WarningCount();
  // An unknown name costs one warning and leaves the current state playing.
  m.animator->Play("NoSuchState");
  EXPECT_EQ(Log::WarningCount(), warnings + 1);
  EXPECT_EQ(m.animator->currentStateName(), "Jump");
}

TEST_F(AnimatorTest, SpeedAndTimeCanBeSetFromOutside) {
  Model m = Make();
  m.animator->SetFloat("speed", 1);
  Step();
  m.animator->SetSpeed(1.2f);
  m.animator->SetTime(2.0f);
  Step(30);
  // 30 frames at 1.2 times the speed add 0.6 s to the 2.0 set. The time keeps counting up past the
  // end of a looping clip; just the sampling wraps.
  EXPECT_NEAR(m.animator->time(), 2.6f, 1e-4f);
  // Equal to the time because the Drive clip is exactly 1 s long.
  EXPECT_NEAR(m.animator->normalizedTime(), 2.6f, 1e-4f);
}

namespace {
// Switches the object off from inside the Animator's own update, so the reset happens while a
// transition is still being carried out. The count shows how often the callback ran.
struct HideOnExit : StateMachineBehaviour {
  int exits = 0;
  void OnStateExit(Animator& a) override {
    ++exits;
    a.gameObject()->SetActive(false);
  }
};
}  // namespace

TEST_F(AnimatorTest, AStateBehaviourCanSwitchTheObjectOffOnLeaving) {
  auto c = std::make_shared<AnimatorController>("pop");
  auto clip = std::make_shared<AnimationClip>("pop", 0.5f);
  clip->Scale("", {{0, {0, 0, 0}}, {0.5f, {1, 1, 1}}});
  int pop = c->AddState("Pop", clip);
  int rest = c->AddState("Rest");
  c->AddTransition(pop, rest).ExitTime(1);
  auto hide = std::make_shared<HideOnExit>();
  // The behaviour hangs on the state in the controller. The test keeps its own pointer to read the
  // count later.
  c->state(pop).behaviours.push_back(hide);
  Model m = Make(c);
  // The clip ends at frame 30, so 29 frames stop just short of it and the next two go past it.
  Step(29);
  EXPECT_TRUE(m.root->activeSelf());
  Step(2);
  // Still 1 after the reset: going back to the entry state is not reported as another exit, which
  // would call the callback again from within itself.
  EXPECT_EQ(hide->exits, 1);
  EXPECT_FALSE(m.root->activeSelf());
  EXPECT_EQ(m.animator->currentStateName(), "Pop") << "reset to the entry state when switched off";
  Step(5);  // nothing runs while it is off
  m.root->SetActive(true);
  Step();
  EXPECT_TRUE(m.root->activeSelf()) << "the reset did not switch the object off again";
}

TEST_F(AnimatorTest, ColourTracksGoThroughTheRendererHooks) {
  // Static, so the hook below can reach it without a capture. It outlives the test, hence the
  // clear before use.
  static std::vector<std::pair<std::string, Vec4>> written;
  written.clear();
  MaterialColorHooks saved = GetMaterialColorHooks();
  MaterialColorHooks hooks;
  // Stands in for the renderer and reports a grey that is neither key's colour, so that its return
  // after switching off can only come from what was read here.
  hooks.get = [](GameObject&, std::string_view, Vec4& out) {
    out = Vec4(0.2f, 0.2f, 0.2f, 1);
    return true;
  };
  hooks.set = [](GameObject& o, std::string_view p, const Vec4& v) {
    written.emplace_back(o.name() + ":" + std::string(p), v);
  };
  SetMaterialColorHooks(hooks);
  auto c = std::make_shared<AnimatorController>("blink");
  auto clip = std::make_shared<AnimationClip>("blink", 1.0f, true);
  clip->Color("Light", "_Color", {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 1}}});
  c->AddState("Blink", clip);
  Model m = Make(c);
  // Half way from red to blue: 30 frames of a 1 s clip give 0.5 of each.
  Step(30);
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(written.back().first, "Light:_Color");
  EXPECT_NEAR(written.back().second.r, 0.5f, 1e-3f);
  EXPECT_NEAR(written.back().second.b, 0.5f, 1e-3f);
  m.root->SetActive(false);
  EXPECT_EQ(written.back().second, Vec4(0.2f, 0.2f, 0.2f, 1)) << "the colour it found comes back";
  SetMaterialColorHooks(saved);
}

TEST_F(AnimatorTest, ACopyAnimatesItsOwnChildren) {
  Model m = Make();
  GameObject* copy = World::Get().Instantiate(m.root);
  auto* a = copy->GetComponent<Animator>();
  ASSERT_NE(a, nullptr);
  // The parameter is set on the copy alone. Both share a controller, but values, state and the
  // children they move must be separate.
  a->SetFloat("speed", 1);
  Step(16);
  EXPECT_EQ(a->currentStateName(), "Drive");
  EXPECT_EQ(m.animator->currentStateName(), "Idle");
  EXPECT_GT(copy->transform().Find("Wheel")->localEulerAngles().x, 1.0f);
  EXPECT_NEAR(m.wheel->transform().localEulerAngles().x, 0.0f, 1e-3f);
}

TEST_F(AnimatorTest, UnknownParametersAndMissingChildrenAreSaidOnce) {
  auto c = std::make_shared<AnimatorController>("broken");
  c->AddParameter("speed", AnimatorParameterType::Float);
  auto clip = std::make_shared<AnimationClip>("ghost", 1.0f);
  clip->Position("Nowhere", {{0, {0, 0, 0}}, {1, {1, 1, 1}}});
  c->AddState("Only", clip);
  int warnings = Log::WarningCount();
  Model m = Make(c);
  // The missing child is reported while Make adds the Animator, before any frame has run.
  EXPECT_EQ(Log::WarningCount(), warnings + 1) << "the missing child";
  for (int i = 0; i < 5; ++i) {
    m.animator->SetFloat("sped", 1);
    m.animator->SetBool("speed", true);  // wrong type
    Step();
  }
  // Two more after ten faulty calls: one for the unknown name and one for the wrong type, each
  // reported the first time only.
  EXPECT_EQ(Log::WarningCount(), warnings + 3);
  // The call with the wrong type changed nothing, and the misspelt name did not create a
  // parameter.
  EXPECT_FLOAT_EQ(m.animator->GetFloat("speed"), 0.0f);
  EXPECT_FALSE(m.animator->HasParameter("sped"));
  // Nothing breaks without a controller either.
  auto* bare = GameObject::Create("bare")->AddComponent<Animator>();
  bare->SetFloat("speed", 1);
  bare->Play("Any");
  Step();
  EXPECT_EQ(bare->currentStateName(), "");
}

TEST_F(AnimatorTest, RebindDrivesTheObjectNowCarryingTheNameAndPutsTheOldOneBack) {
  Model m = Make();
  GameObject* spare = GameObject::Create("Spare", &m.root->transform());
  m.animator->SetFloat("speed", 1);
  Step(16);
  ASSERT_GT(Angle(m.wheel->transform().localRotation(), IdentityQuat()), 1.0f);

  // Swap the names: switching the animator off and on keeps driving the first wheel.
  m.wheel->SetName("Spare");
  spare->SetName("Wheel");
  m.animator->SetEnabled(false);
  m.animator->SetEnabled(true);
  // Switching off put the parameter back to 0, so it has to be set again to get into Drive.
  m.animator->SetFloat("speed", 1);
  Step(16);
  EXPECT_GT(Angle(m.wheel->transform().localRotation(), IdentityQuat()), 1.0f);
  EXPECT_LT(Angle(spare->transform().localRotation(), IdentityQuat()), 1e-3f);

  const float time = m.animator->time();
  // Looks the names up again, which the switching off and on did not do. The first wheel gets its
  // resting pose back, or it would stay turned with nothing driving it.
  m.animator->Rebind();
  EXPECT_LT(Angle(m.wheel->transform().localRotation(), IdentityQuat()), 1e-3f) << "the old one back at rest";
  EXPECT_EQ(m.animator->currentStateName(), "Drive") << "the state carries on";
  EXPECT_FLOAT_EQ(m.animator->time(), time);
  // The state and its time were kept, so all 16 frames turn the new wheel, with none spent on
  // entering Drive.
  Step(16);
  EXPECT_GT(Angle(spare->transform().localRotation(), IdentityQuat()), 1.0f);
  EXPECT_LT(Angle(m.wheel->transform().localRotation(), IdentityQuat()), 1e-3f);
}
