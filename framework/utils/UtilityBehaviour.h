#pragma once
// UtilityBehaviour: a component base that fills its marked reference fields
// from the object hierarchy when it is created, and offers task shortcuts.
//
// Fields are marked by listing them, in declaration order, in an override of
// DescribeAutoFind; a class derived from another UtilityBehaviour lists its
// own fields and then calls its base's DescribeAutoFind for the inherited
// ones (a base keeps its private fields out of that list):
//
//     class HealthBar : public UtilityBehaviour {
//     protected:
//         void DescribeAutoFind(AutoFindFields& f) override {
//             f.Field(_fill, {AutoFind::Direction::Self});
//             f.Field(_labels);  // SelfChild
//         }
//         engine::Ref<Image> _fill;
//         std::vector<engine::Ref<Text>> _labels;
//     };
//
// A single reference is only filled while it is empty or its target is
// destroyed; a list is replaced every time. A derived class that overrides
// OnCreate calls UtilityBehaviour::OnCreate() first.
#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "framework/tasks/CoroutineBuilder.h"
#include "framework/utils/EngineExtensions.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class UtilityBehaviour : public engine::Component {
public:
    struct AutoFind {
        enum class Direction { Self = 0, SelfChild = 1, SelfParent = 2, All = 3 };
        Direction direction = Direction::SelfChild;
    };

    class AutoFindFields {
    public:
        explicit AutoFindFields(UtilityBehaviour& host) : _host(host) {}
        // The unmarked forms are overloads rather than default arguments: a
        // default `AutoFind{}` would need AutoFind's member initialiser while
        // the enclosing class is still incomplete, which clang refuses.
        template <class T>
        void Field(engine::Ref<T>& field, AutoFind marker) {
            static_assert(std::is_base_of_v<engine::Component, T>, "AutoFind fields hold components");
            _host.FillField(field, marker.direction);
        }
        template <class T>
        void Field(engine::Ref<T>& field) {
            Field(field, AutoFind{});
        }
        template <class E>
        void Field(std::vector<engine::Ref<E>>& field, AutoFind marker) {
            static_assert(std::is_base_of_v<engine::Component, E>, "AutoFind lists hold components");
            SetListField(_host, field, marker.direction);
        }
        template <class E>
        void Field(std::vector<engine::Ref<E>>& field) {
            Field(field, AutoFind{});
        }

    private:
        UtilityBehaviour& _host;
    };

    // Fills every marked field (see the rules above).
    void Populate();

    // Always stores a new list: Self, the object's own; SelfChild, own and
    // descendants'; SelfParent, own and ancestors'; All, own and ancestors',
    // then descendants', each once. Inactive objects count. Throws
    // std::out_of_range("direction") for any other direction.
    template <class E>
    static void SetListField(UtilityBehaviour& host, std::vector<engine::Ref<E>>& field, AutoFind::Direction direction);

    Halvorn::Utils::CoroutineBuilder BuildDurationCR(float duration);
    Halvorn::Utils::CoroutineBuilder BuildInfiniteCR();
    Halvorn::Utils::CoroutineBuilder BuildFrameCR(int frames = 0);

    template <class T>
    T& GetOrAddComponent() {
        return Halvorn::Utils::EngineExtensions::GetOrAddComponent<T>(Object());
    }

protected:
    void OnCreate() override { Populate(); }
    // Lists the marked fields; the base has none.
    virtual void DescribeAutoFind(AutoFindFields& fields) { (void)fields; }

private:
    template <class T>
    void FillField(engine::Ref<T>& field, AutoFind::Direction direction);
    template <class E>
    static void AppendAncestors(engine::SceneObject& object, std::vector<E*>& out);
};

template <class T>
void UtilityBehaviour::FillField(engine::Ref<T>& field, AutoFind::Direction direction) {
    if (T* current = field.Get(); current && !current->IsDestroyed()) return;
    engine::SceneObject& o = Object();
    T* found = nullptr;
    switch (direction) {
        case AutoFind::Direction::Self:
            found = o.GetComponent<T>();
            break;
        case AutoFind::Direction::SelfChild:
            found = o.GetComponentInChildren<T>(true);
            break;
        case AutoFind::Direction::SelfParent:
            found = o.GetComponentInParent<T>();
            break;
        case AutoFind::Direction::All:
            found = o.GetComponentInChildren<T>(true);
            if (!found) found = o.GetComponentInParent<T>();
            break;
        default:
            throw std::out_of_range("direction");
    }
    field = engine::Ref<T>(found);
}

template <class E>
void UtilityBehaviour::AppendAncestors(engine::SceneObject& object, std::vector<E*>& out) {
    for (engine::SceneObject* p = &object; p; p = p->Parent())
        for (E* e : p->GetComponents<E>()) out.push_back(e);
}

template <class E>
void UtilityBehaviour::SetListField(UtilityBehaviour& host, std::vector<engine::Ref<E>>& field,
                                    AutoFind::Direction direction) {
    engine::SceneObject& o = host.Object();
    std::vector<E*> found;
    switch (direction) {
        case AutoFind::Direction::Self:
            found = o.GetComponents<E>();
            break;
        case AutoFind::Direction::SelfChild:
            found = o.GetComponentsInChildren<E>(true);
            break;
        case AutoFind::Direction::SelfParent:
            AppendAncestors(o, found);
            break;
        case AutoFind::Direction::All: {
            AppendAncestors(o, found);
            for (E* e : o.GetComponentsInChildren<E>(true))
                if (std::find(found.begin(), found.end(), e) == found.end()) found.push_back(e);
            break;
        }
        default:
            throw std::out_of_range("direction");
    }
    std::vector<engine::Ref<E>> list;
    list.reserve(found.size());
    for (E* e : found) list.emplace_back(e);
    field = std::move(list);
}
