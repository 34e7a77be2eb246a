/*
 * Gives objects their identity and passes their tasks to Tasks with the object as owner.
 */
#include "engine/core/Object.h"

#include <stdexcept>

#include "engine/core/Names.h"
#include "engine/core/Task.h"

void ThrowNullReference(const std::type_info& pointerType) {
    throw std::logic_error("Use of a missing or destroyed " + TypeName(pointerType));
}

// The byte behind life_ holds nothing of use; what counts is whether it still exists.
Object::Object() : life_(std::make_shared<char>()) {
    static int lastId = 0;
    id_ = ++lastId;
}

TaskHandle Object::Run(Task task) { return Tasks::Start(this, std::move(task)); }

TaskHandle Object::Run(std::function<Task()> lambda) { return Tasks::Start(this, std::move(lambda)); }

void Object::StopTasks() { Tasks::CancelAllOf(*this); }
