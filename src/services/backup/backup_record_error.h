#pragma once

#include <stdexcept>
#include <string>

// A record object of a backup that breaks a reading rule. The message names the key and
// is meant for developers; users see the restore's own text.
class BackupRecordError : public std::runtime_error {
public:
    explicit BackupRecordError(const std::string& message) : std::runtime_error(message) {}
};
