/*
 * Finds algorithms by name through FindAlgorithm and turns byte strings or files into digest text,
 * using components built from the found row's class. For an unknown name, the lookups give null or
 * 0, and the creating and digest functions throw an Exception. Calchash is the only one that turns
 * an unreadable file into a notifier call and an empty result.
 */
#include "hash/Calchash.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

#include "hash/DCPhash.h"
#include "hash/DigestText.h"
#include "hash/TFileStream.h"
#include "base/Cp1252.h"
#include "base/Errors.h"

namespace validador {

namespace {

// The name as given (Windows-1252 bytes) between the fixed texts.
std::string UnknownAlgorithmMessage(std::string_view algorithmName) {
  // Built once, and converted so its accented bytes match the Windows-1252 name placed before it.
  static const std::string namesIntro = Utf8ToCp1252("\". Os algoritmos são: ");
  return "Algoritmo de hash desconhecido: \"" + std::string(algorithmName) + namesIntro +
         AlgorithmNameList() + ".";
}

// Reads the stream to its end, in the component's read size, whatever size the file
// system reports for it (files under /proc report none; a growing file, its old size).
std::string DigestOfStream(TDCP_hash& hash, TStream& stream) {
  std::uint8_t block[TDCP_hash::kStreamBlockSize];
  hash.Init();
  while (const std::uint32_t got = stream.Read(block, sizeof block)) hash.Update(block, got);
  return FinalText(hash);
}

}  // namespace

const TDCP_hashclass* HashClassByName(std::string_view algorithmName) {
  const AlgorithmRow* row = FindAlgorithm(algorithmName);
  // The address of the row's class, or null for an unknown name.
  return row == nullptr ? nullptr : &row->componentClass();
}

std::size_t DigestTextLength(std::string_view algorithmName) {
  const AlgorithmRow* row = FindAlgorithm(algorithmName);
  // Two hex digits per digest byte, so a 32-byte digest gives 64; an unknown name gives 0.
  return row == nullptr ? 0 : 2 * row->digestBytes;
}

bool IsAlgorithmName(std::string_view name) { return FindAlgorithm(name) != nullptr; }

TDCP_hash* CreateHashComponent(std::string_view algorithmName, TComponent* owner) {
  const TDCP_hashclass* hashClass = HashClassByName(algorithmName);
  return hashClass != nullptr ? hashClass->Create(owner) : nullptr;
}

TDCP_hash* CreateKnownHashComponent(std::string_view algorithmName, TComponent* owner) {
  TDCP_hash* hash = CreateHashComponent(algorithmName, owner);
  if (hash == nullptr) throw Exception(UnknownAlgorithmMessage(algorithmName));
  return hash;
}

std::string DigestOfBytes(std::string_view bytes, std::string_view algorithmName) {
  // The owner is null, so this unique_ptr alone deletes the component, also when an exception
  // leaves the function.
  const std::unique_ptr<TDCP_hash> hash(CreateKnownHashComponent(algorithmName, nullptr));
  hash->Init();
  // Each piece is at most kStreamBlockSize bytes, so its length fits the uint32_t that Update
  // takes; empty input skips the loop.
  for (std::size_t done = 0; done < bytes.size(); done += TDCP_hash::kStreamBlockSize) {
    const std::size_t piece = std::min<std::size_t>(bytes.size() - done, TDCP_hash::kStreamBlockSize);
    hash->Update(bytes.data() + done, static_cast<std::uint32_t>(piece));
  }
  return FinalText(*hash);
}

std::string DigestOfFile(const std::string& path, std::string_view algorithmName) {
  const std::unique_ptr<TDCP_hash> hash(CreateKnownHashComponent(algorithmName, nullptr));
  // The name is checked first, so an unknown algorithm throws before the file is opened; an
  // Exception from opening is not caught here.
  TFileStream stream(path);
  return DigestOfStream(*hash, stream);
}

std::string Calchash(const std::string& fileName, std::string_view algorithmName, TComponent* owner,
                     HashNotifier* notifier) {
  std::optional<TFileStream> stream;
  try {
    // The file is opened before the name is checked, so an unreadable file gives the notifier call
    // and an empty string even for an unknown algorithm.
    stream.emplace(fileName);
  } catch (const Exception&) {
    if (notifier != nullptr) notifier->CannotReadFile(fileName);
    return {};
  }
  TDCP_hash* hash = CreateHashComponent(algorithmName, owner);
  if (hash == nullptr) {
    // Closes the file before the exception leaves.
    stream.reset();
    throw Exception(UnknownAlgorithmMessage(algorithmName));
  }
  // With an owner, this holds null and the owner keeps the component; without one, the component
  // is deleted on return.
  const std::unique_ptr<TDCP_hash> ownedHere(owner == nullptr ? hash : nullptr);
  return DigestOfStream(*hash, *stream);
}

}  // namespace validador
