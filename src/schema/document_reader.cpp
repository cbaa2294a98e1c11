#include "schema/document_reader.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QSet>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace schema {

namespace {

using Json = nlohmann::json;

// Hands the text to the parser byte by byte and counts how many it took. The parser's events carry no
// position, and a key given twice or a -0 is named by its byte.
class CountingIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char *;
    using reference = const char &;

    CountingIterator() = default;
    CountingIterator(const char *at, qsizetype *taken) : m_at(at), m_taken(taken) {}

    reference operator*() const { return *m_at; }
    CountingIterator &operator++()
    {
        ++m_at;
        ++*m_taken;
        return *this;
    }
    CountingIterator operator++(int)
    {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator &other) const { return m_at == other.m_at; }

private:
    const char *m_at = nullptr;
    qsizetype *m_taken = nullptr;
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A document that is true or false says which.
QString typeName(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return jsonTypeName(value);
}

// Builds the document from the parser's events and notes what the standard allows but an import
// refuses. Nothing is built below kMaxJsonDepth, but the parser reads on: a document that is not
// JSON further on is refused as that.
class DocumentBuilder final : public nlohmann::json_sax<Json> {
public:
    DocumentBuilder(QByteArrayView text, const qsizetype &taken) : m_text(text), m_taken(taken) {}

    bool null() override { return add(QJsonValue(QJsonValue::Null)); }
    bool boolean(bool value) override { return add(QJsonValue(value)); }
    bool number_integer(number_integer_t value) override
    {
        // Only numbers written with a minus sign come here; -0 is the one whose sign the value loses.
        if (value == 0)
            noteNegativeZero(2);
        return add(QJsonValue(qint64(value)));
    }
    bool number_unsigned(number_unsigned_t value) override
    {
        if (value > number_unsigned_t(std::numeric_limits<qint64>::max()))
            return add(QJsonValue(double(value)));
        return add(QJsonValue(qint64(value)));
    }
    bool number_float(number_float_t value, const string_t &written) override
    {
        // -0.0, -0e5: every digit before the exponent is 0.
        if (!written.empty() && written.front() == '-') {
            const auto exponent = written.find_first_of("eE");
            const std::string digits =
                written.substr(1, exponent == std::string::npos ? exponent : exponent - 1);
            if (std::none_of(digits.begin(), digits.end(), [](char c) { return isDigit(c) && c != '0'; }))
                noteNegativeZero(qsizetype(written.size()));
        }
        return add(QJsonValue(value));
    }
    bool string(string_t &value) override { return add(QJsonValue(QString::fromStdString(value))); }
    bool binary(binary_t &) override { return false; } // JSON text has no binary values

    bool start_object(std::size_t) override { return open(true); }
    bool key(string_t &key) override
    {
        if (m_depth > kMaxJsonDepth)
            return true;
        Open &object = m_open.back();
        object.key = QString::fromStdString(key);
        if (object.keys.contains(object.key)) {
            if (!m_duplicateKey)
                m_duplicateKey = {object.key, keyStart()};
        } else {
            object.keys.insert(object.key);
        }
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t position, const std::string &lastToken,
                     const nlohmann::detail::exception &exception) override
    {
        // The parser counts the bytes it has read, the one that went wrong included.
        const qsizetype read = qsizetype(position);
        if (exception.id == 406) { // a number beyond any double; position is just past it
            m_error = Error{ReadDocument::Refusal::NumberTooLarge, read - qsizetype(lastToken.size()), {}};
            return false;
        }
        // "[json.exception.parse_error.101] parse error at line 1, column 4: syntax error while parsing
        // value - invalid number; expected digit after '.'; last read: '2.e'": the part after the dash,
        // without the bytes read, which may be a whole long string.
        std::string reason = exception.what();
        if (const auto dash = reason.find(" - "); dash != std::string::npos)
            reason.erase(0, dash + 3);
        const std::string lastRead = "; last read: '" + lastToken + '\'';
        if (const auto at = reason.find(lastRead); at != std::string::npos)
            reason.erase(at, lastRead.size());
        // A token that is whole but out of place is named by its first byte, anything else by the last
        // byte read.
        qsizetype length = 1;
        if (reason.starts_with("unexpected string literal") ||
            reason.starts_with("unexpected number literal"))
            length = qsizetype(lastToken.size());
        else if (reason.starts_with("unexpected true literal") ||
                 reason.starts_with("unexpected null literal"))
            length = 4;
        else if (reason.starts_with("unexpected false literal"))
            length = 5;
        const qsizetype offset = std::max<qsizetype>(0, read - length);
        QString text = QString::fromStdString(reason);
        // The parser takes a NUL byte for the end of the text.
        if (offset < m_text.size() && m_text[offset] == '\0')
            text.replace(QStringLiteral("unexpected end of input"), QStringLiteral("unexpected NUL byte"));
        m_error = Error{ReadDocument::Refusal::NotJson, offset, text};
        return false;
    }

    ReadDocument result(bool parsed) const
    {
        ReadDocument read;
        const auto refuse = [&read](ReadDocument::Refusal refusal, const QString &error) {
            read.refusal = refusal;
            read.error = error;
            return read;
        };
        if (!parsed && m_error && m_error->refusal == ReadDocument::Refusal::NumberTooLarge) {
            return refuse(m_error->refusal,
                          QStringLiteral("the number at byte %1 is too large to read").arg(m_error->offset));
        }
        if (!parsed && m_error)
            return refuse(
                m_error->refusal,
                QStringLiteral("not valid JSON at byte %1: %2").arg(m_error->offset).arg(m_error->reason));
        if (!parsed)
            return refuse(ReadDocument::Refusal::NotJson, QStringLiteral("not valid JSON"));
        // The parser ends the text at a NUL byte; whatever follows it was never read.
        if (const qsizetype nul = m_text.indexOf('\0'); nul >= 0)
            return refuse(
                ReadDocument::Refusal::NotJson,
                QStringLiteral("not valid JSON at byte %1: unexpected NUL byte; expected end of input")
                    .arg(nul));
        if (m_tooDeep >= 0)
            return refuse(
                ReadDocument::Refusal::TooDeep,
                QStringLiteral("too deeply nested at byte %1: more than %2 levels of objects and arrays")
                    .arg(m_tooDeep)
                    .arg(kMaxJsonDepth));
        if (!m_root.isObject())
            return refuse(ReadDocument::Refusal::NotAnObject,
                          QStringLiteral("the document must be an object, not %1").arg(typeName(m_root)));
        if (m_negativeZero >= 0)
            return refuse(
                ReadDocument::Refusal::NegativeZero,
                QStringLiteral("-0 at byte %1: values are integers 0 or more, written without a sign")
                    .arg(m_negativeZero));
        if (m_duplicateKey)
            return refuse(ReadDocument::Refusal::DuplicateKey,
                          QStringLiteral("key \"%1\" given twice (byte %2)")
                              .arg(m_duplicateKey->first)
                              .arg(m_duplicateKey->second));
        read.document = m_root.toObject();
        return read;
    }

private:
    // An object or array whose end has not come yet.
    struct Open {
        bool object = false;
        QJsonArray array;
        std::vector<std::pair<QString, QJsonValue>> members; // in the order written
        QSet<QString> keys;
        QString key; // the key of the value to come
    };
    struct Error {
        ReadDocument::Refusal refusal;
        qsizetype offset;
        QString reason;
    };

    bool add(QJsonValue value)
    {
        if (m_depth > kMaxJsonDepth)
            return true;
        if (m_open.empty()) {
            m_root = std::move(value);
        } else if (Open &open = m_open.back(); open.object) {
            open.members.emplace_back(open.key, std::move(value));
        } else {
            open.array.append(value);
        }
        return true;
    }

    bool open(bool object)
    {
        if (++m_depth > kMaxJsonDepth) {
            if (m_tooDeep < 0)
                m_tooDeep = m_taken - 1; // the bracket was the last byte read
            return true;
        }
        m_open.push_back(Open{});
        m_open.back().object = object;
        return true;
    }

    bool close()
    {
        if (m_depth-- > kMaxJsonDepth)
            return true;
        Open done = std::move(m_open.back());
        m_open.pop_back();
        if (!done.object)
            return add(QJsonValue(std::move(done.array)));
        // In the object's own key order each insert is an append; a key given twice was noted already.
        std::stable_sort(done.members.begin(), done.members.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        QJsonObject object;
        for (auto &[key, value] : done.members)
            object.insert(key, value);
        return add(QJsonValue(std::move(object)));
    }

    // A number has just been read, and the byte after it too unless the text ended: its first byte.
    void noteNegativeZero(qsizetype length)
    {
        if (m_negativeZero >= 0 || m_depth > kMaxJsonDepth)
            return;
        qsizetype end = std::min(m_taken, m_text.size());
        if (end > 0 && !isDigit(m_text[end - 1]))
            --end;
        m_negativeZero = std::max<qsizetype>(0, end - length);
    }

    // A key's closing quote was the last byte read: its opening quote is the nearest one before it that
    // no odd run of backslashes escapes.
    qsizetype keyStart() const
    {
        for (qsizetype at = std::min(m_taken, m_text.size()) - 2; at >= 0; --at) {
            if (m_text[at] != '"')
                continue;
            qsizetype backslashes = 0;
            while (at - backslashes > 0 && m_text[at - backslashes - 1] == '\\')
                ++backslashes;
            if (backslashes % 2 == 0)
                return at;
        }
        return 0;
    }

    QByteArrayView m_text;
    const qsizetype &m_taken;
    std::vector<Open> m_open;
    int m_depth = 0; // levels open, those beyond kMaxJsonDepth included
    QJsonValue m_root;
    std::optional<Error> m_error;
    qsizetype m_tooDeep = -1;
    qsizetype m_negativeZero = -1;
    std::optional<std::pair<QString, qsizetype>> m_duplicateKey;
};

} // namespace

ReadDocument readDocument(QByteArrayView text)
{
    qsizetype taken = 0;
    DocumentBuilder builder(text, taken);
    const CountingIterator begin(text.data(), &taken);
    const CountingIterator end(text.data() + text.size(), &taken);
    const bool parsed = Json::sax_parse(begin, end, &builder, Json::input_format_t::json, true);
    return builder.result(parsed);
}

QString jsonTypeName(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return QStringLiteral("a boolean");
    case QJsonValue::Double:
        return QStringLiteral("a number");
    case QJsonValue::String:
        return QStringLiteral("a string");
    case QJsonValue::Array:
        return QStringLiteral("an array");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("nothing");
}

} // namespace schema
