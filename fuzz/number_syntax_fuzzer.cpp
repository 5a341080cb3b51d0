// Fuzzes the two conversions of the number syntax on one text (fuzz_input.h says how the bytes
// become it) and checks what holds for every text:
// - each conversion agrees bit for bit with the independent reading in reference_number.h;
// - neither gives NaN, and the strict one never an infinity;
// - a text the strict conversion takes gives the same number under the leading one;
// - white space around the text changes neither result.

#include "bitwise.h"
#include "fuzz_input.h"
#include "number_syntax.h"
#include "property_check.h"
#include "reference_number.h"
#include "white_space_padding.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = fuzz::textFromInput(data, size);
    const double leading = forms::parseLeadingNumber(text);
    const std::optional<double> strict = forms::parseStrictNumber(text);

    require(!std::isnan(leading), "the leading number is never NaN", {text});
    require(!strict || std::isfinite(*strict), "a strict number is finite", {text});
    require(fuzz::sameBits(leading, fuzz::referenceLeadingNumber(text)),
            "the leading number is the reference's", {text});
    require(fuzz::sameBits(strict, fuzz::referenceStrictNumber(text)),
            "the strict number is the reference's", {text});
    require(!strict || fuzz::sameBits(*strict, leading),
            "a strict number is also the leading number", {text});

    for (const QStringView padding : fuzz::whiteSpacePaddings) {
        const QString before = fuzz::padded(padding, text, {});
        const QString after = fuzz::padded({}, text, padding);
        const QString around = fuzz::padded(padding, text, padding);
        require(fuzz::sameBits(forms::parseStrictNumber(before), strict),
                "white space before the text leaves the strict number", {before});
        require(fuzz::sameBits(forms::parseStrictNumber(after), strict),
                "white space after the text leaves the strict number", {after});
        require(fuzz::sameBits(forms::parseStrictNumber(around), strict),
                "white space around the text leaves the strict number", {around});
        require(fuzz::sameBits(forms::parseLeadingNumber(before), leading),
                "white space before the text leaves the leading number", {before});
        require(fuzz::sameBits(forms::parseLeadingNumber(after), leading),
                "white space after the text leaves the leading number", {after});
    }
    return 0;
}
