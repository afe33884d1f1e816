#pragma once

#include <QString>

#include <cstdint>

// The small credit line of the hidden window and the title page. It is stored as
// blank-separated decimal numbers, each a Windows-1252 character code minus this offset.
constexpr int32_t CreditCharOffset = 13;

// Decodes credit data: each token's digits (other characters dropped) plus `offset`, the
// lowest 8 bits of the sum as a Windows-1252 character. Tokens that read 0 add nothing.
// A token outside the signed 32-bit range, or a sum that overflows it, throws GmError.
QString DecodeCreditData(const QString &data, int32_t offset);

// The credit line, decoded from the stored data with CreditCharOffset.
QString BuildCreditText();
