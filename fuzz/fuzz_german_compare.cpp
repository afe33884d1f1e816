// GermanCompare must be a consistent ordering: reflexive, antisymmetric and transitive,
// including the equal-key classes the sort's tie rule relies on.
#include "fuzz_input.h"

#include "util/german_compare.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const std::vector<QString> s = in.Fields(4);
    const std::size_t n = s.size();
    std::vector<int> c(n * n);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            const int r = GermanCompare(s[i], s[j]);
            FUZZ_CHECK(r >= -1 && r <= 1, {s[i], s[j]});
            c[i * n + j] = r;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        FUZZ_CHECK(c[i * n + i] == 0, {s[i]});
        for (std::size_t j = 0; j < n; ++j)
            FUZZ_CHECK(c[i * n + j] == -c[j * n + i], {s[i], s[j]});
    }
    // a <= b and b <= c give a <= c, strictly when either step is strict.
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            for (std::size_t k = 0; k < n; ++k) {
                const int ab = c[i * n + j], bc = c[j * n + k], ac = c[i * n + k];
                if (ab <= 0 && bc <= 0)
                    FUZZ_CHECK(ac == std::min(ab, bc), {s[i], s[j], s[k]});
            }
        }
    }
    return 0;
}
