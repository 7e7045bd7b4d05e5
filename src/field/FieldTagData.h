#pragma once

class TagDataHolder;

// The layer table that StringStorage holds, for the field's parts that are no field objects (ropes,
// anchors, the checker, the pets). When no table is held, an empty one (every layer 0) stands in and the
// lack is logged once.
const TagDataHolder& FieldTagData();
