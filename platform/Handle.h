#pragma once

namespace Nolva::Platform {

// Base of every object that the platform layer hands out behind a shared handle (devices,
// named locks). The object lives while any holder keeps a reference; cancel() makes every
// later and every waiting call on it fail with ECANCELED and is safe from any thread.
class Handle
{
public:
    virtual ~Handle() = default;
    virtual void cancel() {}
};

} // namespace Nolva::Platform
