#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

// Shared by the fuzz targets: how raw input bytes become program inputs, and how a broken
// property is reported (libFuzzer keeps the input that aborted).

// A reader over the fuzzer's bytes; reading past the end gives zeros.
class FuzzInput
{
public:
    FuzzInput(const uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    int32_t Int32();
    int64_t Int64();
    bool AtEnd() const { return m_pos >= m_size; }

    // The rest of the input as UTF-8 text fields cut at NUL bytes (invalid UTF-8 becomes U+FFFD).
    std::vector<QString> Fields(std::size_t maxFields = 64);
    // The rest of the input as one UTF-8 text.
    QString Text();

private:
    const uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// Prints what broke, with the texts involved escaped, and aborts.
[[noreturn]] void Finding(const char *property, const std::vector<QString> &texts = {});

#define FUZZ_CHECK(condition, ...)                                                                                     \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            Finding(#condition __VA_OPT__(, ) __VA_ARGS__);                                                            \
    } while (false)
