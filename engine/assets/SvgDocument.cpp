/*
 * Loads SVG files by system path or through a process-wide memo of parsed documents.
 */
#include "engine/assets/SvgDocument.h"

#include "engine/core/FileMemo.h"

namespace engine {

std::shared_ptr<SvgDocument> SvgDocument::load(const std::filesystem::path& path, std::string& error) {
    return load(systemFiles(), path.string(), error);
}

std::shared_ptr<SvgDocument> SvgDocument::shared(const Files& files, const std::string& name, std::string& error) {
    // Keeps the message with its document, since the loader fills this result and not the caller's
    // string.
    struct Parsed {
        std::shared_ptr<SvgDocument> document;
        std::string error;
    };
    static FileMemo<Parsed> documents;
    Parsed parsed = documents.get(files, name, [&files](const std::string& n) {
        Parsed p;
        p.document = load(files, n, p.error);
        return p;
    });
    // On success the caller's error is left untouched.
    if (!parsed.document) error = parsed.error;
    return parsed.document;
}

}  // namespace engine
