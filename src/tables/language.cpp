/*
 * Holds the current language in one process-wide atomic, and maps each language to and from its
 * code through one shared table.
 */
#include "tables/language.h"

#include <atomic>

namespace tables {

namespace {

// A function-local static, so its Japanese start value is in place whatever order static
// initialisation runs in.
std::atomic<Language> &current()
{
    static std::atomic<Language> language{Language::Japanese};
    return language;
}

struct LanguageCode {
    Language language;
    const char *code;
};
constexpr LanguageCode kCodes[] = {{Language::Japanese, "ja"}, {Language::English, "en"}};

} // namespace

Language currentLanguage()
{
    return current().load(std::memory_order_relaxed);
}

void setCurrentLanguage(Language language)
{
    current().store(language, std::memory_order_relaxed);
}

QString languageCode(Language language)
{
    for (const LanguageCode &entry : kCodes) {
        if (entry.language == language)
            return QLatin1String(entry.code);
    }
    // A language without an entry gives the null text.
    return {};
}

std::optional<Language> languageOfCode(QStringView code)
{
    for (const LanguageCode &entry : kCodes) {
        if (code == QLatin1String(entry.code))
            return entry.language;
    }
    return std::nullopt;
}

} // namespace tables
