/*
 * Looks each sign word up once and answers repeats from _byWord, which is emptied when the
 * localization object or its language changes.
 */
#include "app/SignTexts.h"

#include <algorithm>

#include "engine/Localization.h"

namespace app {

void SignTexts::Use(const engine::Localization* localization) {
  if (localization == _localization) return;
  _localization = localization;
  _byWord.clear();
}

bool SignTexts::CanBeSign(const std::string& word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

const std::string& SignTexts::Translate(const std::string& word) {
  // Hands back the caller's own string, so the result must not outlive `word`.
  if (!_localization || !CanBeSign(word)) return word;
  // The settings menu may switch the language while playing.
  if (_localization->language() != _language) {
    _language = _localization->language();
    _byWord.clear();
  }
  if (auto found = _byWord.find(word); found != _byWord.end()) return found->second;
  // A missing text is cached as the word itself, which saves repeating the failed lookup.
  std::string text = _localization->HasText(word, kCategory) ? _localization->GetText(word, kCategory) : word;
  return _byWord.emplace(word, std::move(text)).first->second;
}

}  // namespace app
