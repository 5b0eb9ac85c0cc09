/*
 * Builds the two exceptions that end a read, each with its fixed message, and decides whether a
 * file changed while it was read.
 */
#include "validation/delivery/ReadOutcomes.h"

#include "base/Cp1252.h"
#include "base/Mensagens.h"

namespace validador {

EFileChanged::EFileChanged(std::string path) : Exception(texts::FileChanged()), path_(std::move(path)) {}

CheckInterrupted::CheckInterrupted() : Exception(Utf8ToCp1252("Verificação interrompida")) {}

bool ChangedWhileRead(const platform::FileStamp& before, const platform::FileStamp& openAfter,
                      const std::optional<platform::FileStamp>& pathAfter, std::uint64_t bytesRead) {
  if (openAfter != before || pathAfter != before) return true;
  // A start size of 0 leaves only the stamps to decide: with equal stamps, 500 bytes read pass,
  // while size 100 with 99 read fails.
  const bool sizeUnknown = before.size == 0;
  return !sizeUnknown && bytesRead != before.size;
}

}  // namespace validador
