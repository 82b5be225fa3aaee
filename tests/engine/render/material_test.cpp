// Materials: named properties, shader declarations, copies, per-renderer instances, lookup by path.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/assets.h"
#include "support/headless.h"

using namespace engine;

// Checks how a material's stored values combine with its shader's declarations, and when materials
// are shared or copied. Getters look at the stored value, then the shader's default, then a
// neutral value, while HasProperty asks the shader alone. CopyPropertiesFrom and a renderer's
// material() both give a material that later changes to the source do not reach, whereas
// sharedMaterial() and the path lookup hand out the object in use.
TEST(Material, HasPropertyAnswersFromTheShader) {
  Material paint("Kalvero/CarPaint"), dirty("Kalvero/CarPaintDirt"), road("Kalvero/Road");
  EXPECT_TRUE(paint.HasProperty("_MainTex"));
  EXPECT_FALSE(paint.HasProperty("_SecTex"));  // a location without a second texture
  EXPECT_TRUE(dirty.HasProperty("_SecTex"));
  EXPECT_TRUE(dirty.HasProperty("_Value"));
  EXPECT_TRUE(road.HasProperty("_CarPos"));
  paint.SetFloat("_Value", 0.5f);  // stored, but the shader still does not declare it
  EXPECT_FALSE(paint.HasProperty("_Value"));
  EXPECT_FLOAT_EQ(paint.GetFloat("_Value"), 0.5f);
}

TEST(Material, GettersFallBackOnShaderDefaultsThenZero) {
  Material m("Kalvero/CarPaintDirt");
  EXPECT_EQ(m.color(), Color(1, 1, 1, 1));
  // Nothing was set on this material, so 0.5 can only be the shader's declared default; the
  // undeclared name below falls through to 0.
  EXPECT_FLOAT_EQ(m.GetFloat("_Gloss"), 0.5f);
  EXPECT_FLOAT_EQ(m.GetFloat("_Unknown"), 0);
  EXPECT_EQ(m.GetTexture("_MainTex"), nullptr);
  // Scale defaults to 1 rather than 0, since a zero scale would collapse the texture to a single
  // point.
  EXPECT_EQ(m.GetTextureScale("_MainTex"), Vec2(1));
  EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vec2(0));
}

TEST(Material, UnknownShaderFallsBackOnLit) {
  Material m("Kalvero/NoSuchShader");
  // A wrong shader name never leaves the material without a shader, so callers may use shader()
  // directly.
  ASSERT_NE(m.shader(), nullptr);
  EXPECT_EQ(m.shader()->name(), "Kalvero/Lit");
}

TEST(Material, CopyPropertiesTakesShaderValuesAndTexturesWholesale) {
  auto tex = Texture2D::Solid(colors::kRed);
  Material location("Kalvero/CarPaintDirt");
  location.SetTexture("_MainTex", tex);
  location.SetTextureScale("_MainTex", {2, 3});
  location.SetFloat("_Value", 1);
  Material shared("Kalvero/Lit");
  // The target starts with a different shader and a colour the source never set, which tells a
  // full replacement from a merge.
  shared.SetColor(colors::kBlue);
  shared.CopyPropertiesFrom(location);
  EXPECT_EQ(shared.shader()->name(), "Kalvero/CarPaintDirt");
  EXPECT_EQ(shared.GetTexture("_MainTex"), tex);
  EXPECT_EQ(shared.GetTextureScale("_MainTex"), Vec2(2, 3));
  EXPECT_FLOAT_EQ(shared.GetFloat("_Value"), 1);
  EXPECT_EQ(shared.color(), colors::kWhite);  // the blue was not in the source: gone
  // The id is the material's identity, not one of its properties, so the copy leaves it alone.
  EXPECT_NE(shared.id(), location.id());
  // Later changes to one do not reach the other.
  location.SetFloat("_Value", 0);
  EXPECT_FLOAT_EQ(shared.GetFloat("_Value"), 1);
}

TEST(Material, TextureOffsetAndScaleSurviveSettingTheTexture) {
  Material m("Kalvero/Unlit");
  m.SetTextureScale("_MainTex", {0.25f, 0.5f});
  m.SetTextureOffset("_MainTex", {0.75f, 0.5f});
  // Setting the texture last checks that it writes the texture alone and does not reset the scale
  // and offset stored under the same name.
  m.SetMainTexture(Texture2D::White());
  EXPECT_EQ(m.GetTextureScale("_MainTex"), Vec2(0.25f, 0.5f));
  EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vec2(0.75f, 0.5f));
  // This holds only because White() hands out the same texture on each call.
  EXPECT_EQ(m.mainTexture(), Texture2D::White());
}

class RendererMaterials : public testing_support::HeadlessTest {};

TEST_F(RendererMaterials, OwnMaterialIsACopyTheSharedOneKeepsItsValues) {
  auto shared = std::make_shared<Material>("Kalvero/Lit");
  auto mesh = MakeBoxMesh();
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  auto* ra = a->AddComponent<MeshRenderer>(mesh, shared);
  auto* rb = b->AddComponent<MeshRenderer>(mesh, shared);
  // The first call makes the copy and moves this renderer onto it; from then on its
  // sharedMaterial() returns that copy too.
  Material* own = ra->material();
  own->SetColor(colors::kRed);
  EXPECT_TRUE(ra->hasOwnMaterial());
  EXPECT_NE(ra->sharedMaterial(), shared);
  EXPECT_EQ(rb->sharedMaterial(), shared);
  EXPECT_EQ(shared->color(), colors::kWhite);
  EXPECT_EQ(ra->material(), own);  // asked again: the same copy
  // A shared change reaches every renderer still sharing.
  shared->SetFloat("_Value", 0.3f);
  EXPECT_FLOAT_EQ(rb->sharedMaterial()->GetFloat("_Value"), 0.3f);
  // The copy was taken before the shared value changed, so it still reads 0.
  EXPECT_FLOAT_EQ(own->GetFloat("_Value"), 0);
}

TEST_F(RendererMaterials, RendererWithoutMaterialGetsALitOneWhenAsked) {
  GameObject* a = GameObject::Create("a");
  auto* r = a->AddComponent<MeshRenderer>();
  ASSERT_NE(r->material(), nullptr);
  EXPECT_EQ(r->material()->shader()->name(), "Kalvero/Lit");
}

TEST(RenderAssets, LookupByPathGivesNothingWhenMissingOrOfAnotherKind) {
  // The registry outlives a single test, so it is emptied before and after to keep entries from
  // leaking between tests.
  AssetRegistry::Clear();
  // A function is registered, not a material. It would make a new object on every run, so the
  // pointer comparison at the end shows that a second load reuses the first result.
  render_assets::RegisterMaterial("Materials/desert_01", [] { return std::make_shared<Material>("Kalvero/CarPaint"); });
  render_assets::RegisterTexture("Textures/car_desert_01_0", [] { return Texture2D::Solid(colors::kRed); });
  EXPECT_NE(render_assets::LoadMaterial("Materials/desert_01"), nullptr);
  EXPECT_EQ(render_assets::LoadMaterial("Materials/snow_01"), nullptr);
  EXPECT_NE(render_assets::LoadTexture("Textures/car_desert_01_0"), nullptr);
  // Paths must match in full: one extra letter finds nothing.
  EXPECT_EQ(render_assets::LoadTexture("Textures/car_desert_01_0b"), nullptr);
  EXPECT_EQ(render_assets::LoadTexture("Materials/desert_01"), nullptr);  // not a texture
  // Loaded twice: the same shared material, so a change is seen by every user.
  EXPECT_EQ(render_assets::LoadMaterial("Materials/desert_01"), render_assets::LoadMaterial("Materials/desert_01"));
  AssetRegistry::Clear();
}
