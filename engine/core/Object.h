#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Base of everything that lives in a scene. Its life token expires when the object is really destroyed,
// which is what makes Ref<T> answer "destroyed".
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    std::int64_t GetInstanceID() const { return m_id; }
    std::weak_ptr<void> LifeToken() const { return m_life; }
    bool IsDestroyRequested() const { return m_destroyRequested; }

    // Deferred to the end of the frame, as scene code expects to keep using the object until then.
    static void Destroy(Object* object);

protected:
    friend class SceneManager;
    virtual void RequestDestroy();
    bool m_destroyRequested = false;

private:
    std::string m_name;
    std::int64_t m_id;
    std::shared_ptr<int> m_life;
};

}  // namespace engine
