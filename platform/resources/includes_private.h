#pragma once

#include <map>

#include "platform/resources/data.h"

namespace Platform {

/// Turns an object's description into one without "from" and "overrides", at any depth.
class IncludeExpander {
public:
    /// `file` is the resource path of the file being read.
    explicit IncludeExpander(std::string_view file) : _chain{std::string(file)} {}

    Data Expand(const Data& description);

private:
    const Data& Included(const std::string& path);
    void Merge(Data& object, const Data& changes);
    void MergeChildren(Data& object, const Data& children);
    void Override(Data& object, const std::string& path, const Data& shortChanges);

    std::vector<std::string> _chain;  // the files that include one another, outermost first
    std::map<std::string, Data> _expanded;
};

/// The name that the object of a template file has unless it says otherwise.
std::string DefaultObjectName(std::string_view path);

}  // namespace Platform
