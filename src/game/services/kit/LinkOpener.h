#pragma once

#include "engine/platform/Application.h"
#include "engine/widgets/Button.h"

namespace kf {

/// Makes the button on its object open a web address as well as do what it did.
class LinkOpener : public Component {
public:
    std::string Link;
    Ref<Button> btn;

    void Open() const { Application::openAddress(Link); }

private:
    void onStart() override
    {
        btn = object().get<Button>();
        btn->addListener([self = Ref<LinkOpener>(this)] {
            if (self)
                self->Open();
        });
    }
};

} // namespace kf
