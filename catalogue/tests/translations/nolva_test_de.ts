<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A small German catalogue for the tests: a few entries under their real keys, source texts
     that share a context under several comments (lrelease drops the comment of a source text
     that is unique in its context, so only shared ones prove the key), and entries for texts the
     program never translates. -->
<TS version="2.1" language="de_DE">
<context>
    <name>Models::RangeModel</name>
    <message>
        <source>RAID 0</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translation>RAID-Null</translation>
    </message>
    <message>
        <source>RAID 1</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translation>RAID-Eins</translation>
    </message>
    <message>
        <source>RAID 1</source>
        <comment>Quintor Bridge API: RAID level</comment>
        <translation>Falscher Schlüssel</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quintor Bridge API: Init type enum description</comment>
        <translation>Keine (Init)</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translation>Keine (BGA)</translation>
    </message>
    <message>
        <source>Fast</source>
        <comment>Quintor Bridge API: Init type cache enum description</comment>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>GB</source>
        <comment>Gigabytes abbreviation</comment>
        <translation>GByte</translation>
    </message>
    <message>
        <source>Bridge</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translation>Brücke</translation>
    </message>
    <message>
        <source>RAID status</source>
        <translation>RAID-Zustand</translation>
    </message>
    <message>
        <source>Saltmere Gaming Dock</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translation>Saltmere-Spieldock</translation>
    </message>
    <message>
        <source>Nolva 2tarn RAID</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translation>Nolva 2tarn RAID (de)</translation>
    </message>
    <message>
        <source>%1 created.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 erstellt.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Undefined</source>
        <comment>Undefined property, undefined name and etc. It&apos;s key for broken parameters.</comment>
        <translation>Undefiniert</translation>
    </message>
    <message>
        <source>Array</source>
        <comment>Key, which will replace placeholder in event code description string. WARNING: use capitalized first letter in key, because we use toLower() function, if string doesn&apos;t start with placeholder... Otherwise we will use this key as is</comment>
        <translation>Verbund</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Quellverbund</translation>
    </message>
    <message>
        <source>Undefined event</source>
        <translation>Unbekanntes Ereignis</translation>
    </message>
</context>
<context>
    <name>Models::EventItem</name>
    <message>
        <source>minutes ago</source>
        <comment>Elapsed event time</comment>
        <translation>Minuten her</translation>
    </message>
</context>
</TS>
