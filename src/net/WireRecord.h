#pragma once

// Lists the fields of a record that travels as JSON. The field names are the JSON keys. See WireJson.h.
#define WIRE_FIELDS(...)                                               \
  void VisitFields(auto&& visit) { visit(#__VA_ARGS__, __VA_ARGS__); } \
  void VisitFields(auto&& visit) const { visit(#__VA_ARGS__, __VA_ARGS__); }

// The same for a record that adds fields to those of Base.
#define WIRE_FIELDS_AFTER(Base, ...)     \
  void VisitFields(auto&& visit) {       \
    Base::VisitFields(visit);            \
    visit(#__VA_ARGS__, __VA_ARGS__);    \
  }                                      \
  void VisitFields(auto&& visit) const { \
    Base::VisitFields(visit);            \
    visit(#__VA_ARGS__, __VA_ARGS__);    \
  }
