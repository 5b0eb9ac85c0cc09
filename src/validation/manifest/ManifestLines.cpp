/*
 * Counts, block by block, the lines holding a byte other than CR, space or tab, stopping as soon
 * as the count passes kManifestLinesMost.
 */
#include "validation/manifest/ManifestLines.h"

#include <array>

#include "platform/FileSystem.h"
#include "platform/InputFile.h"

namespace validador {

std::optional<std::int64_t> ContaLinhasDoManifesto(const std::string& path) {
  // A missing path or a directory gives nullopt before any open.
  if (!platform::IsRegularFile(path)) return std::nullopt;
  platform::InputFile file(path);
  std::array<char, 65536> block;
  std::int64_t lines = 0;
  bool lineHoldsSomething = false;
  while (const std::size_t got = file.Read(block.data(), block.size())) {
    for (std::size_t i = 0; i < got; ++i) {
      const char byte = block[i];
      if (byte == '\n') {
        if (lineHoldsSomething) ++lines;
        lineHoldsSomething = false;
      } else if (byte != '\r' && byte != ' ' && byte != '\t') {
        lineHoldsSomething = true;
      }
      // Checked after each byte, so at most kManifestLinesMost + 1 is returned from here.
      if (lines > kManifestLinesMost) return lines;
    }
  }
  // A last line with no line feed counts when it holds something.
  return lineHoldsSomething ? lines + 1 : lines;
}

}  // namespace validador
