#pragma once
// The files the game reads (symbols, art, the sound catalogue, recordings) are plain
// files. Whatever else stands in their place is refused before it is read: a pipe that
// nobody writes to would hold the start for ever, and a device may never end.
#include <string>

namespace engine {

enum class FileKind { Missing, Plain, Folder, Pipe, Device, Other };

// What stands at PATH, links followed; Missing also when it cannot be looked at.
FileKind fileKind(const std::string& path);

// Why a file of that kind is not read: "it is a pipe, not a file" and the like; "" for a
// plain file.
std::string notAFile(FileKind kind);

// The whole of the plain file at PATH. False, with why set, when it cannot be opened or
// read ("cannot open the file (No such file or directory)") or something else is there
// (notAFile). Opening it never waits, whatever it turns out to be.
bool readPlainFile(const std::string& path, std::string& bytes, std::string& why);

}  // namespace engine
