#pragma once
// The program's two settings, kept per user in the settings store under
// the section "Option", and the meaning of the class type's values.

const char kOptionSection[] = "Option";
const char kClassTypeEntry[] = "ClassType";
const char kAutoSaveEntry[] = "AutoSave";

// How a dropped file is placed. Any other value places nothing.
enum ClassType { kClassTypeLink = 0, kClassTypeCopy = 1, kClassTypeMove = 2 };

// What a missing setting reads as: Link, and auto save off.
const int kClassTypeDefault = kClassTypeLink;
const int kAutoSaveDefault = 0;
