// What a hint shows the child's finger doing. Each hint tells it as it starts, and the trace says when it has gone, so
// that a test or a script can do just what a child is shown, and find the hints that mislead.
#pragma once

#include <vector>

#include "shell/Prelude.h"

namespace game {

struct Hint_Gesture {
    enum class Kind { Drag, Tap, Rub };

    Kind kind = Kind::Tap;
    // Where the finger goes, in turn, in the running screen's design space. A rub goes round it again and again, as the
    // hand does: to and fro for two points.
    std::vector<Vec2> path;

    // `hint drag X1 Y1 X2 Y2 ...`, `hint tap X Y` or `hint rub X1 Y1 X2 Y2 ...`.
    std::string Text() const;
};

// The path is in the space of `space`, and is told in design space. `shown_by` is the picture that shows it. The trace
// says `hint off` on the frame on which that picture is removed, with its screen or alone; is hidden by a parent; or is
// hidden, faded out or moved off the screen with nothing left running on it that could show it again. It says so too
// when `End_Hint` is called for it. A hint told later takes its place without that line.
void Tell_Hint(const Node& space, Node& shown_by, Hint_Gesture::Kind kind, std::vector<Vec2> path);

// The node that `Tell_Hint` puts on a picture to watch it: part of no screen's own state. It stays there while a later
// hint stands, so that the node it rides on, and what that holds, is known as a hint's picture until `End_Hint`.
bool Watches_A_Hint(const Node& node);
// The picture of the hint told last, while it is in the tree: of the pictures that carry a watch, the one that counts.
const Node* Last_Hint_Picture();

// For a picture that stays on as something else once its hint is over: the trace says `hint off` if it showed the hint
// told last, and the picture is no hint's from then on.
void End_Hint(const Node& shown_by);

// Where a point of a node's picture, as a share of its size, lies in its parent's space once the node stands at
// `position`. A hand's fingertip, an arrow's point.
Vec2 Point_Of(const Node& node, Vec2 share, Vec2 position);

}  // namespace game
