// The picture decoders of the program: the toolkit's, then its own for SVG.
#pragma once

// Registers them, in the order in which a picture's content is tried against
// them. Safe to call again: a decoder already registered stays as it is.
// Decoding needs no display; only making a bitmap for the screen does.
void RegisterPictureDecoders();
