#pragma once
// The convention every long-lived manager follows when it wakes: the first one becomes its
// class's Instance and survives scene loads; a later copy on another object destroys its own
// object and does nothing more.
#include "engine/core/game_object.h"

namespace singleton {

// True when `self` is now the instance; false when it is a second copy, whose object is going.
template <class T>
bool Claim(T*& instance, T* self) {
  if (instance && instance != self && instance->gameObject() != self->gameObject()) {
    engine::GameObject::Destroy(self->gameObject());
    return false;
  }
  instance = self;
  engine::GameObject::DontDestroyOnLoad(self->gameObject());
  return true;
}

// Called when a manager goes, so no one reaches a destroyed instance.
template <class T>
void Release(T*& instance, T* self) {
  if (instance == self) instance = nullptr;
}

}  // namespace singleton
