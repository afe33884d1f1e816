/*
 * Reads the fuzzer's bytes from front to back through one shared position, so the order of calls
 * decides which bytes a value gets. Text uses up the rest, and Fields stops at its limit or the
 * end. Finding prints a broken property and ends the process.
 */
#include "fuzz_input.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int32_t FuzzInput::Int32()
{
    // Lowest byte first on any host; the single byte 0x05 left over gives 5.
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k)
        v |= uint32_t(Byte()) << (8 * k);
    return static_cast<int32_t>(v);
}

int64_t FuzzInput::Int64()
{
    uint64_t v = 0;
    for (int k = 0; k < 8; ++k)
        v |= uint64_t(Byte()) << (8 * k);
    return static_cast<int64_t>(v);
}

std::vector<QString> FuzzInput::Fields(std::size_t maxFields)
{
    std::vector<QString> fields;
    while (m_pos < m_size && fields.size() < maxFields) {
        const void *nul = std::memchr(m_data + m_pos, 0, m_size - m_pos);
        const std::size_t end = nul ? std::size_t(static_cast<const uint8_t *>(nul) - m_data) : m_size;
        fields.push_back(QString::fromUtf8(reinterpret_cast<const char *>(m_data + m_pos), qsizetype(end - m_pos)));
        // Stepping over the NUL keeps empty fields: "a\0\0b" gives "a", "", "b", but "a\0" gives
        // only "a".
        m_pos = nul ? end + 1 : end;
    }
    return fields;
}

QString FuzzInput::Text()
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(m_data + m_pos), qsizetype(m_size - m_pos));
    m_pos = m_size;
    return text;
}

void Finding(const char *property, const std::vector<QString> &texts)
{
    std::fprintf(stderr, "FINDING: %s\n", property);
    for (const QString &t : texts) {
        QString escaped;
        for (const QChar c : t) {
            if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
                escaped += c;
            else
                escaped += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        }
        std::fprintf(stderr, "  \"%s\"\n", escaped.toUtf8().constData());
    }
    std::abort();
}
