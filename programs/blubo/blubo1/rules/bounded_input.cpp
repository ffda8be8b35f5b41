/*
 * Caps the bytes taken from a source buffer: peeks pass through, each consumed byte lowers the
 * allowance, and a zero allowance reads as end.
 */
#include "bounded_input.h"

BoundedInput::int_type BoundedInput::underflow() {
    if (left_ == 0 || !source_) return traits_type::eof();
    return source_->sgetc();
}

BoundedInput::int_type BoundedInput::uflow() {
    if (left_ == 0 || !source_) return traits_type::eof();
    const int_type c = source_->sbumpc();
    if (!traits_type::eq_int_type(c, traits_type::eof())) --left_;
    return c;
}
