<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="it">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Quadrante dell&apos;orologio</source>
        <translation>وجه الساعة</translation>
    </message>
    <message>
        <source>Frecce sinistra e destra: porta il sole di numero in numero. Invio o spazio: lascia il sole sul numero. Esc: rimetti il sole al suo posto.</source>
        <translation>السهمان الأيسر والأيمن: انقل الشمس من رقم إلى رقم. Enter أو المسافة: ضع الشمس على الرقم. Esc: أعد الشمس إلى مكانها.</translation>
    </message>
    <message>
        <source>Senso antiorario</source>
        <translation>عكس عقارب الساعة</translation>
    </message>
    <message>
        <source>Senso orario</source>
        <translation>مع عقارب الساعة</translation>
    </message>
    <message>
        <source>Giusto: faccina contenta</source>
        <translation>صحيح: وجه سعيد</translation>
    </message>
    <message>
        <source>Sbagliato: faccina triste</source>
        <translation>خطأ: وجه حزين</translation>
    </message>
    <message>
        <source>Tentativi: %1</source>
        <translation>المحاولات: %1</translation>
    </message>
    <message>
        <source>Punteggio: %1</source>
        <translation>النقاط: %1</translation>
    </message>
    <message>
        <source>Scelta: senso antiorario</source>
        <translation>اختيار: عكس عقارب الساعة</translation>
    </message>
    <message>
        <source>Scelta: senso orario</source>
        <translation>اختيار: مع عقارب الساعة</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Qt: il server grafico da usare (xcb, wayland, offscreen).</source>
        <translation>Qt: خادم العرض الذي يُستخدم (xcb، wayland، offscreen).</translation>
    </message>
    <message>
        <source>Qt: il display X da aprire.</source>
        <translation>Qt: شاشة X التي تُفتح.</translation>
    </message>
    <message>
        <source>Qt: il plugin del tema del desktop da usare.</source>
        <translation>Qt: إضافة سمة سطح المكتب التي تُستخدم.</translation>
    </message>
    <message>
        <source>Qt: un plugin di input da caricare.</source>
        <translation>Qt: إضافة إدخال تُحمَّل.</translation>
    </message>
    <message>
        <source>Qt: la posizione della finestra sullo schermo.</source>
        <translation>Qt: موضع النافذة على الشاشة.</translation>
    </message>
    <message>
        <source>Qt: la sessione da ripristinare (indicata da un gestore di sessione).</source>
        <translation>Qt: الجلسة التي تُستعاد (يحددها مدير الجلسات).</translation>
    </message>
    <message>
        <source>Qt: accettata, ma il gioco usa sempre il proprio stile.</source>
        <translation>Qt: مقبول، لكن اللعبة تستخدم دائمًا أسلوبها الخاص.</translation>
    </message>
    <message>
        <source>Qt: accettata, ma la finestra del gioco non viene mai specchiata.</source>
        <translation>Qt: مقبول، لكن نافذة اللعبة لا تُعكس أبدًا.</translation>
    </message>
    <message>
        <source>Un gioco dell&apos;orologio per bambini piccoli: ruotare la lancetta di un quarto di giro.
Le opzioni qui sotto valgono solo per questo avvio; le impostazioni salvate restano come sono.</source>
        <translation>لعبة الساعة للأطفال الصغار: أدر العقرب ربع دورة.
الخيارات أدناه لهذا التشغيل فقط؛ الإعدادات المحفوظة تبقى كما هي.</translation>
    </message>
    <message>
        <source>Occupa tutto lo schermo e tiene il bambino nel gioco; Ctrl+Alt+Q lo chiude.</source>
        <translation>تملأ الشاشة كلها وتُبقي الطفل في اللعبة؛ Ctrl+Alt+Q يغلقها.</translation>
    </message>
    <message>
        <source>Gioca senza suoni.</source>
        <translation>العب بلا أصوات.</translation>
    </message>
    <message>
        <source>Una voce legge le domande e le risposte.</source>
        <translation>صوت يقرأ الأسئلة والأجوبة.</translation>
    </message>
    <message>
        <source>Porta il sole con due clic: uno lo prende, il successivo lo lascia.</source>
        <translation>انقل الشمس بنقرتين: الأولى تلتقطها والتالية تضعها.</translation>
    </message>
    <message>
        <source>Mostra queste opzioni ed esce.</source>
        <translation>اعرض هذه الخيارات واخرج.</translation>
    </message>
    <message>
        <source>Mostra la versione ed esce.</source>
        <translation>اعرض الإصدار واخرج.</translation>
    </message>
    <message>
        <source>Lingue: %1</source>
        <translation>اللغات: %1</translation>
    </message>
    <message>
        <source>Argomento inatteso &apos;%1&apos;.</source>
        <translation>وسيط غير متوقع &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1 --help&apos; mostra le opzioni.</source>
        <translation>&apos;%1 --help&apos; يعرض الخيارات.</translation>
    </message>
    <message>
        <source>nome</source>
        <translation>اسم</translation>
    </message>
    <message>
        <source>schermo</source>
        <translation>شاشة</translation>
    </message>
    <message>
        <source>geometria</source>
        <translation>أبعاد</translation>
    </message>
    <message>
        <source>sessione</source>
        <translation>جلسة</translation>
    </message>
    <message>
        <source>Gioca in questa lingua solo per questo avvio (%1; help le elenca).</source>
        <translation>العب بهذه اللغة في هذا التشغيل فقط (%1؛ help يعرضها كلها).</translation>
    </message>
    <message>
        <source>codice</source>
        <translation>رمز</translation>
    </message>
    <message>
        <source>Gioca con i sensori: one, l&apos;evidenziazione avanza da sola e il sensore sceglie; two, il primo sensore la fa avanzare e il secondo sceglie; off, senza sensori.</source>
        <translation>العب بمفاتيح التحكم: one، يتقدّم التحديد وحده ويختار المفتاح؛ two، المفتاح الأول يُقدِّمه والثاني يختار؛ off، دون مفاتيح.</translation>
    </message>
    <message>
        <source>--switch vuole one, two o off, non &apos;%1&apos;.</source>
        <translation>يقبل --switch القيم one أو two أو off، لا &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quartigiro - di Quartigiro contributors</source>
        <translation>Quartigiro - من المساهمين في Quartigiro</translation>
    </message>
    <message>
        <source>RUOTA LA LANCETTA  DI ...</source>
        <translation>أدر العقرب ...</translation>
    </message>
    <message>
        <source>° in </source>
        <translation>° </translation>
    </message>
    <message>
        <source>SENSO
ORARIO</source>
        <translation>مع عقارب
الساعة</translation>
    </message>
    <message>
        <source>SENSO
ANTIORARIO</source>
        <translation>عكس
عقارب الساعة</translation>
    </message>
    <message>
        <source>GIOCA</source>
        <translation>العب</translation>
    </message>
    <message>
        <source>TENTATIVI</source>
        <translation>المحاولات</translation>
    </message>
    <message>
        <source>PUNTEGGIO</source>
        <translation>النقاط</translation>
    </message>
    <message>
        <source>AGGIORNA</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>ESCI</source>
        <translation>اخرج</translation>
    </message>
    <message>
        <source>Clicca sul bottone GIOCA. Compare una lancetta rossa che termina con il sole. In alto a destra compare la consegna: devi sempre ruotare la lancetta di un quarto di giro, dalla posizione di partenza, ma a volte in senso orario, altre volte in senso antiorario. Clicca sul sole e, sempre tenendo premuto il tasto sinistro del mouse, trascinalo  sul numero giusto e quindi rilascia il mouse. Una lancetta verde seguirà il sole, mentre la lancetta rossa resterà al suo posto. Quando  ritieni di essere sul numero giusto rilascia il tasto del mouse. Se  indovini,  acquisti un punto, se  sbagli,  perdi un punto. Per un altro tentativo, premi di nuovo il pulsante GIOCA. Per iniziare un nuovo gioco, premi AGGIORNA, per uscire premi ESCI</source>
        <translation>انقر على زر العب. يظهر عقرب أحمر في طرفه شمس. في الأعلى على اليمين ترى ما عليك أن تفعله: أدر العقرب دائمًا ربع دورة من مكانه، مرة مع عقارب الساعة ومرة عكس عقارب الساعة. انقر على الشمس، واضغط زر الفأرة الأيسر باستمرار، واسحب الشمس إلى الرقم الصحيح. يتبع الشمسَ عقربٌ أخضر، ويبقى العقرب الأحمر في مكانه. عندما تظن أنك على الرقم الصحيح، اترك زر الفأرة. إذا أصبت تربح نقطة، وإذا أخطأت تخسر نقطة. لمحاولة أخرى اضغط العب من جديد. لتبدأ لعبة جديدة اضغط ابدأ. وللخروج اضغط اخرج.</translation>
    </message>
</context>
<context>
    <name>KioskWindow</name>
    <message>
        <source>Modalità chiosco: il gioco occupa tutto lo schermo.</source>
        <translation>وضع الكشك: اللعبة تملأ الشاشة كلها.</translation>
    </message>
</context>
<context>
    <name>LinkAccessible</name>
    <message>
        <source>Apre il sito nel browser.</source>
        <translation>يفتح الموقع في المتصفح.</translation>
    </message>
    <message>
        <source>Apri il sito</source>
        <translation>افتح الموقع</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>Ruota la lancetta di un quarto di giro</source>
        <translation>أدِر العقرب ربع دورة</translation>
    </message>
    <message>
        <source>Quartigiro è un gioco per bambini dai cinque ai sette anni che imparano a leggere l&apos;orologio. Una lancetta rossa indica un numero con un sole: trascina il sole di un quarto di giro, in senso orario o antiorario come dice la figura.</source>
        <translation>Quartigiro لعبة للأطفال من خمس إلى سبع سنوات يتعلّمون قراءة الساعة. يشير عقرب أحمر إلى رقم عليه شمس: اسحب الشمس ربع دورة، مع عقارب الساعة أو عكس عقارب الساعة كما تقول الصورة.</translation>
    </message>
    <message>
        <source>Se indovini guadagni un punto e vedi una faccina contenta; se sbagli perdi un punto. Si gioca con il mouse, con un dito sullo schermo o con la tastiera, e un lettore di schermo dice ogni domanda e ogni risposta.</source>
        <translation>إذا أصبت ربحت نقطة ورأيت وجهًا سعيدًا، وإذا أخطأت خسرت نقطة. تُلعب بالفأرة أو بإصبع على الشاشة أو بلوحة المفاتيح، وقارئ الشاشة يقول كل سؤال وكل جواب.</translation>
    </message>
    <message>
        <source>Il gioco non chiede di leggere né di scrivere, non raccoglie dati e non usa la rete. A scuola si prepara una volta per tutti: senza suoni, in modalità chiosco o con il sole portato con due clic.</source>
        <translation>لا تطلب اللعبة القراءة ولا الكتابة، ولا تجمع أي بيانات، ولا تستخدم الشبكة. في المدرسة تُضبط مرة واحدة للجميع: بلا أصوات، أو في وضع الكشك، أو مع نقل الشمس بنقرتين.</translation>
    </message>
    <message>
        <source>La lancetta rossa indica l&apos;8 e il sole aspetta di essere girato in senso orario</source>
        <translation>العقرب الأحمر يشير إلى 8 والشمس تنتظر أن تُدار مع عقارب الساعة</translation>
    </message>
    <message>
        <source>La prima versione. Si gioca con il mouse, con un dito o con la tastiera, anche con un lettore di schermo. Un secondo avvio porta in primo piano la finestra del gioco già aperto.</source>
        <translation>الإصدار الأول. تُلعب بالفأرة أو بإصبع أو بلوحة المفاتيح، ومع قارئ الشاشة أيضًا. تشغيل اللعبة مرة أخرى يجلب نافذة اللعبة المفتوحة إلى المقدمة.</translation>
    </message>
    <message>
        <source>Gioco dell&apos;orologio</source>
        <translation>لعبة الساعة</translation>
    </message>
    <message>
        <source>Ruota la lancetta di un quarto di giro e impara a leggere l&apos;orologio</source>
        <translation>أدِر العقرب ربع دورة وتعلّم قراءة الساعة</translation>
    </message>
    <message>
        <source>orologio;ore;lancetta;quarto;orario;antiorario;bambini;scuola;</source>
        <translation>ساعة;وقت;عقرب;ربع;مع عقارب الساعة;عكس عقارب الساعة;أطفال;مدرسة;</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>الاستخدام: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[خيارات]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>الخيارات:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>خيار غير معروف &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>خيارات غير معروفة: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>لا قيمة بعد &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>قيمة غير متوقعة بعد &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>ScreenFit</name>
    <message>
        <source>quartigiro: %1=&quot;%2&quot; non è un valore valido; si gioca senza</source>
        <translation>quartigiro: %1=&quot;%2&quot; ليست قيمة صالحة؛ تستمر اللعبة من دونها</translation>
    </message>
    <message>
        <source>quartigiro: con %1 la finestra non sta nello schermo; si gioca alla grandezza che ci sta</source>
        <translation>quartigiro: مع %1 لا تتسع الشاشة للنافذة؛ تستمر اللعبة بالحجم الذي يتسع</translation>
    </message>
    <message>
        <source>quartigiro: -qwindowgeometry &quot;%1&quot; non sta nello schermo; si gioca a &quot;%2&quot;</source>
        <translation>quartigiro: -qwindowgeometry &quot;%1&quot; لا يتسع على الشاشة؛ تستمر اللعبة بـ &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quartigiro: %1 non si può leggere; valgono le scelte predefinite</source>
        <translation>quartigiro: لا يمكن قراءة %1؛ تُطبَّق الخيارات الافتراضية</translation>
    </message>
    <message>
        <source>quartigiro: %1 non si può scrivere; la scelta vale finché il gioco non finisce</source>
        <translation>quartigiro: لا يمكن الكتابة في %1؛ يبقى الاختيار حتى تنتهي اللعبة</translation>
    </message>
    <message>
        <source>non è tutto in formato INI; vale solo ciò che si è potuto leggere</source>
        <translation>ليس كل ما فيه بصيغة INI؛ يُطبَّق فقط ما أمكنت قراءته</translation>
    </message>
    <message>
        <source>%1 deve valere true o false; vale la scelta predefinita</source>
        <translation>يجب أن تكون قيمة %1 هي true أو false؛ يُطبَّق الخيار الافتراضي</translation>
    </message>
    <message>
        <source>quartigiro: %1 non è un file ordinario; valgono le scelte predefinite</source>
        <translation>quartigiro: %1 ليس ملفًا عاديًا؛ تُطبَّق الخيارات الافتراضية</translation>
    </message>
    <message>
        <source>quartigiro: %1 supera i %2 KB; valgono le scelte predefinite</source>
        <translation>quartigiro: حجم %1 أكبر من %2 كيلوبايت؛ تُطبَّق الخيارات الافتراضية</translation>
    </message>
    <message>
        <source>quartigiro: né XDG_CONFIG_HOME né HOME indicano una cartella; la scelta vale finché il gioco non finisce</source>
        <translation>quartigiro: لا XDG_CONFIG_HOME ولا HOME يشيران إلى مجلد؛ يبقى الاختيار حتى تنتهي اللعبة</translation>
    </message>
    <message>
        <source>%1 deve valere off, one o two; vale la scelta predefinita</source>
        <translation>يجب أن تكون قيمة %1 هي off أو one أو two؛ يُطبَّق الخيار الافتراضي</translation>
    </message>
    <message>
        <source>%1 deve essere un numero di secondi da %2 a %3</source>
        <translation>يجب أن تكون قيمة %1 عددًا من الثواني من %2 إلى %3</translation>
    </message>
    <message>
        <source>%1; vale la scelta predefinita</source>
        <translation>%1؛ يُطبَّق الخيار الافتراضي</translation>
    </message>
    <message>
        <source>%1; vale %2</source>
        <translation>%1؛ يُطبَّق %2</translation>
    </message>
</context>
<context>
    <name>SettingsMenu</name>
    <message>
        <source>Impostazioni</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Suoni</source>
        <translation>الأصوات</translation>
    </message>
    <message>
        <source>Voce</source>
        <translation>الصوت الناطق</translation>
    </message>
    <message>
        <source>Voce (non disponibile in questa lingua)</source>
        <translation>الصوت الناطق (غير متاح بهذه اللغة)</translation>
    </message>
    <message>
        <source>Porta il sole con due clic</source>
        <translation>انقل الشمس بنقرتين</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>non si può salvare: vale fino all&apos;uscita</source>
        <translation>لا يمكن الحفظ: يبقى حتى الخروج</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>Sensori</source>
        <translation>مفاتيح التحكم</translation>
    </message>
    <message>
        <source>Nessun sensore</source>
        <translation>دون مفتاح</translation>
    </message>
    <message>
        <source>Un sensore: la scelta evidenziata avanza da sola</source>
        <translation>مفتاح واحد: يتقدّم التحديد وحده</translation>
    </message>
    <message>
        <source>Due sensori: il primo fa avanzare, il secondo sceglie</source>
        <translation>مفتاحان: الأول يُقدِّم والثاني يختار</translation>
    </message>
    <message>
        <source>Tempo per ogni scelta</source>
        <translation>الوقت لكل اختيار</translation>
    </message>
</context>
<context>
    <name>SoundAndVoice</name>
    <message>
        <source>%1: niente suoni (%2)</source>
        <translation>%1: بلا أصوات (%2)</translation>
    </message>
    <message>
        <source>%1: niente voce (%2)</source>
        <translation>%1: بلا صوت ناطق (%2)</translation>
    </message>
</context>
<context>
    <name>SpeechClient</name>
    <message>
        <source>%1: nessun servizio di sintesi vocale (%2); la voce tace</source>
        <translation>%1: لا توجد خدمة لتحويل النص إلى كلام (%2)؛ الصوت صامت</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>sull&apos;%1</source>
        <translation>عند الرقم %1</translation>
    </message>
    <message>
        <source>sul %1</source>
        <translation>عند الرقم %1</translation>
    </message>
    <message>
        <source>Il sole è %1. Giralo di un quarto di giro in senso orario.</source>
        <translation>الشمس %1. أدرها ربع دورة مع عقارب الساعة.</translation>
    </message>
    <message>
        <source>Il sole è %1. Giralo di un quarto di giro in senso antiorario.</source>
        <translation>الشمس %1. أدرها ربع دورة عكس عقارب الساعة.</translation>
    </message>
    <message>
        <source>Giusto! Punteggio %1.</source>
        <translation>صحيح! النقاط: %1.</translation>
    </message>
    <message>
        <source>Sbagliato. Punteggio %1.</source>
        <translation>خطأ. النقاط: %1.</translation>
    </message>
    <message>
        <source>Il sole è tornato %1.</source>
        <translation>عادت الشمس %1.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>%1: il bus di sessione non ha risposto; questa è una partita a sé</source>
        <translation>%1: ناقل الجلسة لم يُجب؛ هذه لعبة مستقلة</translation>
    </message>
    <message>
        <source>%1: il gioco già avviato non ha risposto; questa è una partita a sé</source>
        <translation>%1: اللعبة المفتوحة من قبل لم تُجب؛ هذه لعبة مستقلة</translation>
    </message>
    <message>
        <source>%1: lingua sconosciuta &apos;%2&apos;; si gioca in italiano</source>
        <extracomment>The game goes on in the language of this translation.</extracomment>
        <translation>%1: لغة غير معروفة &apos;%2&apos;؛ اللعب باللغة العربية</translation>
    </message>
</context>
<context>
    <name>StartUpFailure</name>
    <message>
        <source>(%1 non impostato)</source>
        <translation>(%1 غير مضبوط)</translation>
    </message>
    <message>
        <source>su %1 &quot;%2&quot;</source>
        <translation>على %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>un server X11 %1</source>
        <translation>خادم X11 %1</translation>
    </message>
    <message>
        <source>un compositor Wayland %1</source>
        <translation>مُركِّب Wayland %1</translation>
    </message>
    <message>
        <source>lo schermo &quot;%1&quot;</source>
        <translation>الشاشة &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: nessuno schermo disponibile (provati: %2)</source>
        <translation>%1: لا توجد شاشة متاحة (جُرِّب: %2)</translation>
    </message>
    <message>
        <source>, poi </source>
        <translation>، ثم </translation>
    </message>
    <message>
        <source>%1: impossibile avviare la grafica (manca il supporto per &quot;%2&quot;)</source>
        <translation>%1: لا يمكن تشغيل الواجهة الرسومية (لا يوجد دعم لـ &quot;%2&quot;)</translation>
    </message>
</context>
</TS>
