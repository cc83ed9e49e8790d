/*
 * Tests the host text helpers: trimming Unicode white space, checking UTF-8 validity and replacing
 * bad bytes, and formatting operating system error causes. Failing checks print the offending
 * input.
 */
#include <gtest/gtest.h>

#include "velmora/host/text.hpp"

namespace velmora::host {
namespace {

TEST(HostText, TrimRemovesUnicodeWhiteSpaceButNotTheByteOrderMark) {
    struct Case {
        std::string_view input;
        std::string_view trimmed;
    };
    // The cases cover ASCII control white space, multi-byte spaces at both ends, the byte order
    // mark left in place, and all-space and empty input trimming to empty.
    const Case cases[] = {
        {" 2400\r\n", "2400"},
        {"\t\v\f a b \x0B", "a b"},
        {"\xC2\xA0x\xE3\x80\x80", "x"},          // no-break space, ideographic space
        {"\xE2\x80\xA8x\xE2\x80\x89", "x"},      // line separator, thin space
        {"\xEF\xBB\xBF" "2400", "\xEF\xBB\xBF" "2400"},  // the mark is not white space
        {"   ", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trimWhitespace(c.input), c.trimmed) << c.input;
    }
}

TEST(HostText, Utf8ValidationRejectsMalformedSequences) {
    EXPECT_TRUE(isValidUtf8("plain \xC3\xA9 \xF0\x9F\x83\x8F"));
    // Each malformed input is checked on its own, so a failure names the exact sequence that was
    // accepted.
    for (std::string_view bad : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF", "a\x80"}) {
        EXPECT_FALSE(isValidUtf8(bad)) << bad;
    }
    // The invalid byte becomes a three-byte replacement sequence, and the valid bytes on both
    // sides stay unchanged.
    EXPECT_EQ(lossyUtf8("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
}

TEST(HostText, OsErrorCauseNamesTheErrorNumber) {
    // The expected text appends the numeric error value in parentheses to the system message.
    EXPECT_EQ(osErrorCause(std::make_error_code(std::errc::no_such_file_or_directory)),
              "No such file or directory (os error 2)");
}

}  // namespace
}  // namespace velmora::host
