#pragma once

#include <QByteArrayView>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace schema {

// Documents nested deeper than this are refused (each object or array is one level).
inline constexpr int kMaxJsonDepth = 1024;

// A JSON text read for import: the object it holds, or why it is refused.
struct ReadDocument {
    enum class Refusal {
        None,
        NotJson,        // not JSON as RFC 8259 defines it
        NumberTooLarge, // a number beyond any double (1e999)
        TooDeep,        // nested deeper than kMaxJsonDepth
        NotAnObject,    // JSON, but an array, a string, a number, true, false or null
        NegativeZero,   // -0: read as 0, it would lose the sign every other negative number is refused for
        DuplicateKey,   // one object holds a key twice: which value was meant is not for us to guess
    };
    Refusal refusal = Refusal::None;
    // The refusal in words, with the byte (counted from 0) it was found at: "not valid JSON at byte 12:
    // invalid number; expected digit after '.'".
    QString error;
    QJsonObject document;

    bool ok() const { return refusal == Refusal::None; }
};

// Reads text with a strict, conforming parser (nlohmann/json's SAX parser) into the object an import
// walks. A UTF-8 byte order mark before the document is passed over, as the standard allows.
ReadDocument readDocument(QByteArrayView text);

// What a value is, for refusals: "a string", "an array", "null"...
QString jsonTypeName(const QJsonValue &value);

} // namespace schema
