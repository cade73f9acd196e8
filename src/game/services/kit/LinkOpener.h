#pragma once

#include "engine/platform/Application.h"
#include "engine/widgets/Button.h"

namespace kf {

/// Makes the button on its object open a web address.
class LinkOpener : public Component {
public:
    std::string Link;

    void Open() const { Application::openAddress(Link); }

private:
    void onStart() override
    {
        object().get<Button>()->onClick = [self = Ref<LinkOpener>(this)] { self->Open(); };
    }
};

} // namespace kf
