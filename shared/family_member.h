// A member of a family (a brick family, the player balls): a class of its own name over the
// family's rules, set apart only by its row. Scene data, templates, `call Class.Operation` in
// harness scripts, findObjectOfType and the dumps see the member's name; the row (`Class::row`,
// defined with the member table) says what the member does differently and which of the
// family's fields and operations its class table lists.
#pragma once

#include "platform/core/behaviour.h"

#define SMASH_FAMILY_MEMBER(Class, Family)                                            \
  class Class final : public Family {                                                 \
    SMASH_BEHAVIOUR(Class)                                                            \
                                                                                      \
   public:                                                                            \
    static const Family::Row row;                                                     \
    Class() : Family(row) {}                                                          \
    static void describe(ClassBuilder<Class>& c) { Family::describeMember(c, row); } \
  }
