// PNG files of 8-bit pixels through libpng's simplified interface, shared by the host's
// pictures. Writing goes through a temporary name and a rename, so no half-written file stays.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// channels is 3 (RGB) or 4 (RGBA); pixels holds width x height x channels bytes, row by row.
bool WritePngFile(const std::string& path, int width, int height, int channels,
                  const std::uint8_t* pixels, std::string& error);

// Reads any PNG, converted to the given channel count.
bool ReadPngFile(const std::string& path, int channels, int& width, int& height,
                 std::vector<std::uint8_t>& pixels, std::string& error);
