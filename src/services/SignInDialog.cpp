/*
 * Turns a button click, the back key or a script's timer into a single answer for whoever called
 * Ask. The stored callback doubles as the open flag: while it is empty, Update and Close do
 * nothing. Bind comes before Ask, and OnDestroy undoes its subscriptions and withdraws the dialog
 * from the service.
 */
#include "services/SignInDialog.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiText.h"
#include "services/AccountService.h"

namespace services {

void SignInDialog::Bind(Parts parts, AccountService* service, std::optional<eAnswer> script) {
  _parts = parts;
  _service = service;
  _script = script;
  if (_parts.root) _parts.root->SetActive(false);
  if (_parts.play) _playClick = _parts.play->onClick.Subscribe([this] { Close(eAnswer::PLAY); });
  if (_parts.cancel) _cancelClick = _parts.cancel->onClick.Subscribe([this] { Close(eAnswer::CANCEL); });
  if (_service) _service->SetDialog(this);
}

void SignInDialog::Ask(std::function<void(const Answer&)> done) {
  _done = std::move(done);
  _openFor = 0.0f;
  if (_parts.root) _parts.root->SetActive(true);
}

void SignInDialog::Update(float deltaTime) {
  if (!_done) return;
  const engine::Input& input = engine().input();
  // The phone's back key closes the dialog as its cancel does.
  if (input.GetKeyDown(engine::Key::Escape)) {
    Close(eAnswer::CANCEL);
    return;
  }
  if (!input.text().empty() || input.GetKeyDown(engine::Key::Backspace)) {
    EditName(input.text(), input.GetKeyDown(engine::Key::Backspace));
  }
  if (!_script) return;
  _openFor += deltaTime;
  if (_openFor >= kScriptedAnswerSeconds) Close(*_script);
}

namespace {

size_t CodePoints(const std::string& text) {
  size_t count = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte "é" (C3 A9)
  // counts once.
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

void DropLastCodePoint(std::string& text) {
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  // The continuation bytes are gone by now; this takes the lead byte they belonged to.
  if (!text.empty()) text.pop_back();
}

}  // namespace

void SignInDialog::EditName(const std::string& typed, bool backspace) {
  if (!_parts.name) return;
  std::string& name = _parts.name->text;
  // The name filled in goes at the first key: the player means their own.
  if (!_nameEdited) name.clear();
  // Ask does not reset this, so a name typed before a cancel is kept and added to when the dialog
  // opens again.
  _nameEdited = true;
  if (backspace) DropLastCodePoint(name);
  for (size_t at = 0; at < typed.size();) {
    size_t length = 1;
    while (at + length < typed.size() && (static_cast<unsigned char>(typed[at + length]) & 0xC0) == 0x80) ++length;
    // Goes by whole code points, so a character is never cut at the limit. Control characters
    // below 0x20 and letters past the twentieth are passed over.
    if (CodePoints(name) < kLongestName && static_cast<unsigned char>(typed[at]) >= 0x20) {
      name += typed.substr(at, length);
    }
    at += length;
  }
}

void SignInDialog::Close(eAnswer kind) {
  if (!_done) return;
  if (_parts.root) _parts.root->SetActive(false);
  Answer answer;
  answer.kind = kind;
  if (_parts.name) answer.name = _parts.name->text;
  // The callback is emptied before it runs, so it can call Ask again and a second click finds
  // nothing to answer.
  std::exchange(_done, nullptr)(answer);
}

void SignInDialog::OnDestroy() {
  if (_service) _service->SetDialog(nullptr);
  _service = nullptr;
  if (_parts.play) _parts.play->onClick.Unsubscribe(_playClick);
  if (_parts.cancel) _parts.cancel->onClick.Unsubscribe(_cancelClick);
  _parts = {};
}

}  // namespace services
