/*
 * Validates, repairs and trims UTF-8 text, and lowercases ASCII. Every scan goes through decodeAt,
 * which decodes one sequence or reports it malformed, so the validating, repairing and trimming
 * helpers agree on what counts as valid.
 */
#include "velmora/host/text.hpp"

#include <cstdint>
#include <optional>

namespace velmora::host {
namespace {

struct Decoded {
    char32_t codePoint;
    std::size_t length;
};

// Decodes one UTF-8 sequence at `pos`; nothing when it is malformed.
std::optional<Decoded> decodeAt(std::string_view s, std::size_t pos) noexcept {
    // Callers keep pos below the size; only the continuation bytes are bounds-checked below.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
    const std::uint8_t lead = byte(pos);
    if (lead < 0x80) {
        return Decoded{lead, 1};
    }
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        // A stray continuation byte (0x80 to 0xBF), or a lead byte of 0xF8 or above, starts no
        // sequence.
        return std::nullopt;
    }
    if (pos + length > s.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const std::uint8_t next = byte(pos + i);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // Rejects overlong forms, surrogates and values past the last code point. C0 80 decodes to 0,
    // which is below the minimum 0x80, while C3 A9 gives 3 << 6 | 0x29 = 0xE9 and passes.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return std::nullopt;
    }
    return Decoded{cp, length};
}

bool isWhiteSpace(char32_t cp) noexcept {
    return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F ||
           cp == 0x205F || cp == 0x3000;
}

}  // namespace

bool isValidUtf8(std::string_view bytes) noexcept {
    for (std::size_t pos = 0; pos < bytes.size();) {
        const auto decoded = decodeAt(bytes, pos);
        if (!decoded) {
            return false;
        }
        pos += decoded->length;
    }
    return true;
}

std::string lossyUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) {
        if (const auto decoded = decodeAt(bytes, pos)) {
            out.append(bytes.substr(pos, decoded->length));
            pos += decoded->length;
        } else {
            // Each malformed byte becomes one fixed three-byte sequence, and the scan moves on by
            // a single byte, so valid text after it is kept.
            out.append("\xEF\xBF\xBD");
            ++pos;
        }
    }
    return out;
}

std::string_view trimWhitespace(std::string_view text) noexcept {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const auto decoded = decodeAt(text, begin);
        // A malformed byte ends the leading run and counts as content.
        if (!decoded || !isWhiteSpace(decoded->codePoint)) {
            break;
        }
        begin += decoded->length;
    }
    // Scan forward so that multi-byte white space at the end is recognised.
    std::size_t end = begin;
    for (std::size_t pos = begin; pos < text.size();) {
        const auto decoded = decodeAt(text, pos);
        const std::size_t length = decoded ? decoded->length : 1;
        // end lands just past the last sequence that is not white space, with a malformed byte
        // counting as one byte of content; an all-white-space text gives an empty view.
        if (!decoded || !isWhiteSpace(decoded->codePoint)) {
            end = pos + length;
        }
        pos += length;
    }
    return text.substr(begin, end - begin);
}

std::string asciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Only A to Z change; every byte of a multi-byte UTF-8 sequence is 0x80 or above and stays
        // as it is.
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

std::string osErrorCause(const std::error_code& code) {
    return code.message() + " (os error " + std::to_string(code.value()) + ")";
}

}  // namespace velmora::host
