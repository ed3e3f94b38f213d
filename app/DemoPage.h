#pragma once

namespace Demo {

// A small portrait page over the demo scene: a title, a tap counter and a button that
// fires a burst from the fountain. Built into the active scene.
void BuildDemoPage();

}  // namespace Demo
