#pragma once

#include "app/interface_language.h"

#include <QStringList>

// Suites that run once per interface language, each run in a process of its own: a language is
// installed once, when the application starts.
namespace support {

// Picks the language of a suite's run: "ja" or "en".
inline constexpr char kLanguageVariable[] = "ALDERVALE_TEST_LANGUAGE";

// The language this run of a suite speaks: English when the variable says "en", else Japanese.
InterfaceLanguage testLanguage();
// Whether this run was started for one language by another run.
bool isLanguageRun();

// Runs the program of arguments.first() again with the rest of arguments and the variable set to
// English (and the extra environment variables given), its output passed through; true when it passed.
bool runAgainInEnglish(const QStringList &arguments, const QStringList &environment = {});

} // namespace support
