/*
 * Ties handlers to a shared core: handles from AsObject keep the core alive after the listener is
 * gone, and closing it empties it of handlers.
 */
#include "engine/platform/PlatformListener.h"

#include "engine/platform/internal/ListenerCore.h"

namespace engine {

PlatformListener::PlatformListener(std::string interfaceName, std::map<std::string, Handler, std::less<>> handlers)
    : m_core(std::make_shared<internal::ListenerCore>(std::move(interfaceName), std::move(handlers))) {}

PlatformListener::~PlatformListener() { m_core->Close(); }

PlatformObject PlatformListener::AsObject() const { return PlatformObject(m_core); }

}  // namespace engine
