#pragma once
// The makers' promotional scenes; nothing in the game opens them.
namespace content {
inline constexpr const char* kPromoMarsScene = "promo_mars";
inline constexpr const char* kPromoTractorScene = "promo_tractor";
}  // namespace content
