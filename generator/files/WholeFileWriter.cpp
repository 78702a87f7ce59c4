/*
 * Ties the public save steps to this system's PlatformFile. The constructor runs prepare and turns
 * any exception it throws into error_. The later steps pass straight through, so callers must
 * check error() before staging. writeWholeFile runs the whole sequence in order.
 */
#include "files/WholeFileWriter.h"

#include <exception>

#include "files/PlatformFile.h"

namespace files {

PreparedFile::PreparedFile(const std::string& path, std::string_view bytes, SaveMethods methods)
    : platform_(platformFile(methods)) {
    try {
        error_ = platform_->prepare(path, bytes, targetPath_);
    } catch (const std::exception& failure) {
        error_ = failure.what();
    }
}

// Defined here, where PlatformFile is a complete type, because the unique_ptr member cannot be
// destroyed where the type is only declared.
PreparedFile::~PreparedFile() = default;

std::string PreparedFile::stage() { return platform_->stage(); }

std::string PreparedFile::replace(bool keepOld) { return platform_->replace(keepOld); }

std::string PreparedFile::restore() { return platform_->restore(); }

std::string PreparedFile::finish() { return platform_->finish(); }

std::string writeWholeFile(const std::string& path, std::string_view bytes, SaveMethods methods) {
    PreparedFile file(path, bytes, methods);
    // Each step returns at its first reason; leaving early destroys `file`, and with it the
    // platform object.
    if (!file.error().empty()) return file.error();
    if (std::string reason = file.stage(); !reason.empty()) return reason;
    if (std::string reason = file.replace(false); !reason.empty()) return reason;
    return file.finish();
}

}  // namespace files
