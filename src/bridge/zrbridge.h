/* The bridge library's C interface: eight functions that take and return 8-bit,
 * NUL-terminated XML text.
 *
 * Text passed in stays the caller's; each function copies it before use. An answer pointer is
 * the address of the caller's text pointer, which the function points at the answer. Answers of
 * getBridgeVersion and getRange live as long as the library; every other answer is valid until
 * the next call of getSingleInfo, getArrayInfo, getCondition, sendCommand or getEvent, so the
 * caller copies it at once and never frees it. Where a function has no answer it leaves the
 * caller's pointer untouched: initialise it and treat an unchanged value as no answer.
 *
 * All calls come from one thread at a time; the library takes no lock. */
#ifndef ZRBRIDGE_H
#define ZRBRIDGE_H

#ifdef __cplusplus
extern "C" {
#endif

/* The bridge version: four dotted decimal numbers. */
const char *getBridgeVersion(void);

/* Selects the adapter that later calls address; the text is read as a decimal number cut to
 * 8 bits. A null text changes nothing. */
void selectAdapter(const char *adapterId);

/* Answers one record of the info `name` for `key`: 1 when the info answered, else 0. */
unsigned char getSingleInfo(const char *name, const char *key, const char **answer);

/* Answers the list of every record of the info `name`. */
void getArrayInfo(const char *name, const char **answer);

/* Answers the value range `name`, or "<NotFound/>". */
void getRange(const char *name, const char **answer);

/* Runs the condition named by the request's root element and answers its document. */
void getCondition(const char *request, const char **answer);

/* Runs the command named by the request's root element and returns its status: 0 success,
 * 6 invalid request, 181 device busy (a firmware upload runs), else the command's code. */
unsigned char sendCommand(const char *request);

/* Answers the controller events of the selected adapter not yet reported. */
void getEvent(const char **answer);

/* Function types for resolving the exports at run time. */
typedef const char *(*GetBridgeVersionFn)(void);
typedef void (*SelectAdapterFn)(const char *);
typedef unsigned char (*GetSingleInfoFn)(const char *, const char *, const char **);
typedef void (*GetArrayInfoFn)(const char *, const char **);
typedef void (*GetRangeFn)(const char *, const char **);
typedef void (*GetConditionFn)(const char *, const char **);
typedef unsigned char (*SendCommandFn)(const char *);
typedef void (*GetEventFn)(const char **);

#ifdef __cplusplus
}
#endif

#endif
