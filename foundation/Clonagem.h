#pragma once

#include <memory>
#include <type_traits>

// How the owning containers make their own copy of an element they are given.
// An element type with a const clonar() is copied through it, so the copy keeps the dynamic
// type of the original; clonar() may hand back a raw pointer (the caller owns it) or a
// std::unique_ptr to the element type or to one of its bases. A plain record without clonar()
// is copied by its copy constructor.
namespace Clonagem {

template <class T> std::unique_ptr<T> copiar(const T& original) {
    if constexpr (requires { original.clonar(); }) {
        auto copia = original.clonar();
        if constexpr (std::is_pointer_v<decltype(copia)>) {
            return std::unique_ptr<T>(static_cast<T*>(copia));
        } else {
            // clonar() of a base class returns the base type; the copy is of the original's
            // dynamic type, which is a T.
            return std::unique_ptr<T>(static_cast<T*>(copia.release()));
        }
    } else {
        static_assert(!std::is_polymorphic_v<T>,
                      "a polymorphic element needs a const clonar(), or its copies would be sliced");
        return std::make_unique<T>(original);
    }
}

} // namespace Clonagem
