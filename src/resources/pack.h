// Pack archives: the one pack buffer, checkfile, readfile and the member lookup unpressfile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace resources {

constexpr size_t kPackBufferSize = 524288;
constexpr size_t kPackEntrySize = 16;  // also the header size and the member alignment
constexpr size_t kPackNameField = 13;  // name and its NUL
constexpr size_t kPackNameMax = 12;
constexpr uint8_t kPackTag[2] = {'f', 'p'};

// One directory entry of a pack image.
struct PackMember {
    std::string_view name;  // the bytes before the NUL (all 13 if the NUL is missing)
    uint32_t storedSize = 0;
    uint64_t offset = 0;    // where its data starts in the image
};

// Calls visit for each directory entry in order until visit returns true. Returns an
// empty string, or what makes the image unusable (no tag, a directory running past the
// image); then nothing is visited.
std::string walkPack(std::span<const uint8_t> pack,
                     const std::function<bool(const PackMember&)>& visit);
// The data of the first member named exactly name: the image from the member's offset to
// its end, since a member's stream is not bounded by its stored size. nullopt when absent;
// problem is then empty for a name that is not in the directory, or says what is wrong with
// the image or the member (its offset past the end of the image).
std::optional<std::span<const uint8_t>> findMember(std::span<const uint8_t> pack,
                                                   std::string_view name,
                                                   std::string& problem);

// The pack loaded last: the buffer of kPackBufferSize bytes and how many of them hold it.
struct PackState {
    std::unique_ptr<uint8_t[]> buffer;
    bool loaded = false;   // false: never loaded, or the last load failed
    size_t length = 0;
    std::string path;      // the path checkfile read, for messages
};
PackState& packState();
// Allocates the pack buffer once (the first step of the game initialisation).
void allocatePackBuffer();
// Forgets the loaded pack (the buffer stays allocated).
void resetPackState();

// Reads a whole file named by a Windows path into buffer. 0 on success with length set;
// -1 when it is missing, unreadable, larger than the buffer or read short (traced).
int readfile(std::string_view path, std::span<uint8_t> buffer, size_t& length);
// The Windows path of a pack named as the game writes it: "AA:SC_A.DAT" is "SYSTEM\SC_A.DAT".
std::string packPath(std::string_view packName);
// Loads packPath(packName) into the pack buffer. Always 0; a failed load leaves no
// usable pack, so later lookups fail instead of searching an older pack.
int checkfile(std::string_view packName);
// Decompresses the member of the loaded pack into dest. 0 on success (produced, if given,
// receives the decompressed size); -1 when the member is missing or cannot be unpacked.
int unpressfile(std::string_view member, std::span<uint8_t> dest, size_t* produced = nullptr);

}  // namespace resources
