/*
 * Computes an MD5 digest as text: the message is padded to whole blocks, each block is mixed into
 * four running words, and the words are written out as hexadecimal digits.
 */
#include "ui/extensions/string_extensions.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {

using Words = std::array<std::uint32_t, 4>;

constexpr std::size_t BlockSize = 64;

std::uint32_t WordAt(std::string_view block, int index) {
    std::uint32_t word = 0;
    // The lowest byte comes first: bytes 01 02 03 04 give 0x04030201. The unsigned cast keeps
    // bytes above 0x7F from being sign-extended.
    for (int byte = 3; byte >= 0; --byte) word = word << 8 | static_cast<unsigned char>(block[index * 4 + byte]);
    return word;
}

// RFC 1321, section 3.4
void Digest(Words& state, std::string_view block) {
    constexpr int Shifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
    auto [a, b, c, d] = state;
    for (int step = 0; step < 64; ++step) {
        const int round = step / 16;
        const Words mixes{(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
        const std::array words{step, 5 * step + 1, 3 * step + 5, 7 * step};
        // The step constants are computed, not tabled; step 0 gives 0xD76AA478.
        const auto sine = static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(step + 1.0)), 32));
        const std::uint32_t sum = a + mixes[round] + sine + WordAt(block, words[round] % 16);
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, Shifts[round][step % 4]);
    }
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

}  // namespace

std::string StringExtensions::ToMD5(std::string_view text) {
    // The marker byte is added even to a full block. A text of 3 bytes fills one block, while one
    // of 56 bytes needs two, as the length no longer fits.
    std::string message = std::string(text) + '\x80';
    while (message.size() % BlockSize != BlockSize - 8) message += '\0';
    // The length counts bits, lowest byte first.
    for (int shift = 0; shift < 64; shift += 8) message += static_cast<char>(std::uint64_t{text.size()} * 8 >> shift);

    Words state{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    for (std::size_t at = 0; at < message.size(); at += BlockSize) {
        Digest(state, std::string_view(message).substr(at, BlockSize));
    }

    std::string digits;
    for (const std::uint32_t word : state) {
        // Low byte first, but high digit first within a byte: 0x67452301 is written as 01234567.
        for (const int shift : {4, 0, 12, 8, 20, 16, 28, 24}) digits += "0123456789abcdef"[word >> shift & 0xF];
    }
    return digits;
}
