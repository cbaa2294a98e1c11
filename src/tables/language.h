#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace tables {

// The languages every game text comes in. Japanese is the game's own; English is ours.
enum class Language { Japanese, English };
inline constexpr int kLanguageCount = 2;

// The language of every lookup that names none; Japanese until set. Safe from any thread.
Language currentLanguage();
void setCurrentLanguage(Language language);

// "ja" or "en": the code the command line and the settings file use.
QString languageCode(Language language);
// The language of a code "ja" or "en"; nothing for any other text.
std::optional<Language> languageOfCode(QStringView code);

} // namespace tables
