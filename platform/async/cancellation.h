#pragma once

#include <exception>
#include <memory>

namespace Platform {

/// Thrown by a wait that was cancelled. It ends a routine or task quietly when nothing catches it.
class Cancelled final : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was cancelled"; }
};

/// Lets a wait learn that it is no longer wanted. An empty token is never cancelled.
class CancellationToken {
public:
    bool IsCancelled() const { return _cancelled && *_cancelled; }

private:
    friend class CancellationSource;

    std::shared_ptr<bool> _cancelled;
};

class CancellationSource {
public:
    CancellationSource() { _token._cancelled = std::make_shared<bool>(false); }

    const CancellationToken& Token() const { return _token; }
    void Cancel() { *_token._cancelled = true; }

private:
    CancellationToken _token;
};

}  // namespace Platform
