#pragma once

#include "toolkit/utilities/Collection.h"

namespace Wendrake {

class Interactor;

// One test that must hold for an action to be offered. It is asked in every frame.
class Condition : public CollectionItem {
public:
    virtual bool Check(const Interactor& interactor) const = 0;
};

}  // namespace Wendrake
