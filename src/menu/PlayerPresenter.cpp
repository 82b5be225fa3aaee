/*
 * Fills one profile card from the player record or from values handed in, and writes edits back to
 * the record on closing. currentAvatarIndex is the working copy: both ShowData forms set it, the
 * avatar steps move it and ClosePanel stores it, so ShowData has to come before ClosePanel. The
 * three flags choose what a card does: fill itself when enabled, commit when disabled, or count
 * the score down during a run.
 */
#include "menu/PlayerPresenter.h"

#include "car/CarMovement.h"
#include "catalogue/AvatarsLoader.h"
#include "catalogue/PlayerManager.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/sequence.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "online/DatabaseManager.h"
#include "online/GPG.h"

void PlayerPresenter::OnEnable() {
  if (playerOnEnable) ShowData();
}

void PlayerPresenter::OnDisable() {
  if (playerStats) ClosePanel();
}

void PlayerPresenter::WriteName(const std::string& name, bool fromElsewhere) {
  // An editable field takes precedence over the plain text. It is filled without notification, so
  // that showing a name is not taken for the player typing one.
  if (engine::ui::InputField* field = playerNameField.Get()) {
    if (engine::ui::Text* t = field->textComponent()) t->SetSupportRichText(false);
    field->SetTextWithoutNotify(name);
  } else if (engine::ui::Text* text = playerName.Get()) {
    // A nickname typed on another phone is shown as typed: its tags never become markup.
    if (fromElsewhere) text->SetSupportRichText(false);
    text->SetText(name);
  }
}

void PlayerPresenter::ShowData() {
  PlayerManager* player = PlayerManager::Instance;
  if (!player) return;
  if (engine::ui::RawImage* image = playerAvatar.Get()) image->SetTexture(player->GetPlayerAvatar());
  WriteName(player->playerName, true);
  currentAvatarIndex = player->playerAvatarIndex;
  if (engine::GameObject* id = playerId.Get()) id->SetActive(false);
}

void PlayerPresenter::ShowData(const std::string& name, int score, int avatarIndex) {
  WriteName(name, true);
  currentAvatarIndex = avatarIndex;
  if (engine::ui::RawImage* image = playerAvatar.Get()) image->SetTexture(AvatarsLoader::GetAvatar(avatarIndex));
  // A countdown still running for an earlier rival is stopped first; otherwise two of them would
  // write different numbers into the same text.
  if (scoreCountdown) {
    if (engine::Animator* a = playerAvatarAnimator.Get()) a->SetBool("popIt", false);
    StopSequence("CountDown");
    StartSequence("CountDown", CountDown(score));
    return;
  }
  if (engine::ui::Text* text = playerScore.Get()) text->SetText(std::to_string(score));
}

// One point is earned per ten units of distance: at score 500 and distance 1200 the result is 500
// - 120 = 380. It turns negative once the score is passed, and without a car the distance counts
// as 0.
int PlayerPresenter::PointsLeft(int score) {
  const float distance = CarMovement::Instance ? CarMovement::Instance->distance : 0;
  return score - engine::RoundToInt(distance * 0.1);
}

engine::Sequence PlayerPresenter::PopOff() {
  co_await engine::WaitSeconds(kPopSeconds);
  if (engine::Animator* a = playerAvatarAnimator.Get()) a->SetBool("popIt", false);
}

// The points are worked out anew each frame, and the value that ends the loop is still written. If
// the score is already reached at the start, the loop is skipped and the text keeps what it had.
engine::Sequence PlayerPresenter::CountDown(int score) {
  int pointsLeft = PointsLeft(score);
  if (engine::Animator* a = playerAvatarAnimator.Get()) a->SetBool("popIt", true);
  StartSequence("PopOff", PopOff());
  while (pointsLeft > 0) {
    pointsLeft = PointsLeft(score);
    if (engine::ui::Text* text = playerScore.Get()) text->SetText(std::to_string(pointsLeft));
    co_await engine::NextFrame();
  }
}

// The name and the avatar go into the record before the save is requested. A name that
// CanSetNewName turns down is skipped, but the avatar is stored all the same.
void PlayerPresenter::ClosePanel() {
  PlayerManager* player = PlayerManager::Instance;
  if (!player) return;
  if (engine::ui::InputField* field = playerNameField.Get(); field && player->CanSetNewName(field->text())) {
    player->SetPlayerName(field->text());
    player->SetNicknamePending(true);
    // The stored name, cleaned and cut, is what the server gets; it stays pending until the
    // server confirms it, and the client sends it again at the next start otherwise.
    if (DatabaseManager::Instance) DatabaseManager::Instance->SendNickname();
    // The field is refilled from the record, since the stored name may differ from the typed one.
    field->SetTextWithoutNotify(player->playerName);
  }
  player->SetAvatarIndex(currentAvatarIndex);
  if (GPG::Instance) GPG::Instance->SaveGameNow();
}

void PlayerPresenter::NextAvatar() {
  // While the nickname is being edited, steps are ignored and the avatar stays put.
  if (IsInputFieldActive()) return;
  const int count = AvatarsLoader::AvatarsAmount();
  if (count <= 0) return;
  currentAvatarIndex = (currentAvatarIndex + 1) % count;
  UpdateAvatar();
}

void PlayerPresenter::PreviousAvatar() {
  if (IsInputFieldActive()) return;
  const int count = AvatarsLoader::AvatarsAmount();
  if (count <= 0) return;
  // Adding count keeps the remainder from going negative: with 12 avatars, a step back from 0
  // gives (0 - 1 + 12) % 12 = 11.
  currentAvatarIndex = (currentAvatarIndex - 1 + count) % count;
  UpdateAvatar();
}

void PlayerPresenter::UpdateAvatar() {
  if (engine::ui::RawImage* image = playerAvatar.Get()) image->SetTexture(AvatarsLoader::GetAvatar(currentAvatarIndex));
}

// Unlike the steps, which wait for ClosePanel, this stores the choice in the player record at
// once.
void PlayerPresenter::ChangeAvatarIndex(int newAvatarIndex) {
  currentAvatarIndex = newAvatarIndex;
  UpdateAvatar();
  if (PlayerManager::Instance) PlayerManager::Instance->SetAvatarIndex(newAvatarIndex);
}

void PlayerPresenter::ChangeInputFieldFocus() {
  engine::ui::InputField* field = playerNameField.Get();
  if (!field) return;
  if (field->isFocused()) field->DeactivateInputField();
  else field->ActivateInputField();
}

void PlayerPresenter::DeactivateInputFieldFocus() {
  if (engine::ui::InputField* field = playerNameField.Get(); field && field->isFocused()) field->DeactivateInputField();
}

bool PlayerPresenter::IsInputFieldActive() const {
  const engine::ui::InputField* field = playerNameField.Get();
  return field && field->isFocused();
}

void PlayerPresenter::OnCloned(const engine::CloneMap& map) {
  map.Remap(playerAvatar);
  map.Remap(playerAvatarAnimator);
  map.Remap(playerNameField);
  map.Remap(playerName);
  map.Remap(playerScore);
  map.Remap(playerId);
}
