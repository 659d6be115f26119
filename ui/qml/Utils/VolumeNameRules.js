.pragma library
.import "ListRules.js" as ListRules

// Names of the volumes that a two-bay modification leaves behind; the formatter labels the new
// volumes with them, first name first.

var defaultName = "Nolva";

// A volume name: the characters and length of a device name.
var volumeNamePattern = ListRules.aliasPattern;

function isValidName(text) {
    return volumeNamePattern.test(text);
}

// The names the fields start with: two numbered ones for two volumes, else one.
function initialNames(twoVolumes) {
    return twoVolumes ? [defaultName + " 1", defaultName + " 2"] : [defaultName];
}

function isBlank(text) {
    return text === undefined || text === null || String(text).trim() === "";
}

// The labels for the given field texts: a blank name becomes the default name; two equal names
// are told apart by " 1" and " 2".
function finalNames(names) {
    var result = [];
    for (var i = 0; i < names.length; ++i)
        result.push(isBlank(names[i]) ? defaultName : String(names[i]));
    if (result.length === 2 && result[0] === result[1]) {
        result[0] += " 1";
        result[1] += " 2";
    }
    return result;
}
