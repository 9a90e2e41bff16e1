/*
 * Registers the component type with its two window texts, which templates address by the strings
 * given here; changing a string cuts off the templates that use it.
 */
#include "startup/core/PreventMultipleExecution.h"

#include "engine/assets/ComponentFields.h"

namespace client {

void PreventMultipleExecution::RegisterType() {
    engine::ComponentRegistry::Register<PreventMultipleExecution>(
        "PreventMultipleExecution", [](engine::FieldList<PreventMultipleExecution>& f) {
            f.Field("m_WindowCaption", &PreventMultipleExecution::m_WindowCaption);
            f.Field("m_WindowClass", &PreventMultipleExecution::m_WindowClass);
        });
}

}  // namespace client
