// The rule of every setter that replaces an owned object: the old one is deleted. The slot is
// cleared first, so a destructor that looks back at its owner finds nothing there.
#pragma once

template <class T>
void ReplaceOwned(T*& slot, T* value) {
    T* old = slot;
    slot = nullptr;
    delete old;
    slot = value;
}
