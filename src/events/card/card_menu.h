#pragma once

// What the pop-up menu of an athlete's card offers: to end the competition of
// one who has begun, to mark one who has not begun as not started ("ikke
// møtt"), or to undo that mark.
enum class CardMenu { None, Abandon, DidNotStart, UndoDidNotStart };
